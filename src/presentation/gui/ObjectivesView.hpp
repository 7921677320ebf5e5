#pragma once
#include "core/AssetNames.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// The level's objectives on an end screen: a mark for the finish line, the six collectibles, the endless target
/// and the trophy, met or not, read from the level's progress record each time the screen opens.
class ObjectivesView : public Behaviour {
 public:
  DASHWELL_COMPONENT(ObjectivesView)
  DASHWELL_FIELD_REFS

  Ref<ui::Image> finishMark;
  Ref<ui::Image> collectiblesMark;
  Ref<ui::Image> scoreMark;
  Ref<ui::Image> achievementMark;
  /// Shows the endless target of the level.
  Ref<ui::Text> scoreToBeat;
  SpriteRef metSprite;
  SpriteRef unmetSprite;

  /// Shows the marks of the level's record.
  void OnEnable() override;
  void Refresh();

  template <class V>
  void Fields(V& v) {
    v("finishMark", finishMark);
    v("collectiblesMark", collectiblesMark);
    v("scoreMark", scoreMark);
    v("achievementMark", achievementMark);
    v("scoreToBeat", scoreToBeat);
    v("metSprite", metSprite);
    v("unmetSprite", unmetSprite);
  }
};

}  // namespace dw
