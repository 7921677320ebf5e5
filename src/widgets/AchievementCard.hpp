#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// One level's trophy on the game-services display: the level's picture with a trophy or a lock on it, the
/// level's name, what the trophy asks or that it is won, and the three objectives it takes. The display fills
/// it; it holds no rules.
class AchievementCard : public Component {
 public:
  DASHWELL_COMPONENT(AchievementCard)
  DASHWELL_FIELD_REFS

  /// The level's picture: in full colour once the trophy is won, faded while it is locked.
  Ref<ui::Image> picture;
  /// The trophy once won, the lock before.
  Ref<ui::Image> badge;
  Ref<ui::Text> title;
  Ref<ui::Text> status;
  /// The objectives that win the trophy, each met or not.
  Ref<ui::Image> finishMark;
  Ref<ui::Image> collectiblesMark;
  Ref<ui::Image> scoreMark;

  template <class V>
  void Fields(V& v) {
    v("picture", picture);
    v("badge", badge);
    v("title", title);
    v("status", status);
    v("finishMark", finishMark);
    v("collectiblesMark", collectiblesMark);
    v("scoreMark", scoreMark);
  }
};

}  // namespace dw
