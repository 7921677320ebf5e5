#pragma once
#include <string>
#include <vector>

#include "core/LevelData.hpp"
#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerLevelData.hpp"

namespace dw {

/// A level panel: one level's title, its objectives and its collectibles, read from the player's progress.
/// Each objective carries two opacity groups, its text (the object named "GroupText") and its completion mark.
class LevelFrame : public Behaviour {
 public:
  DASHWELL_COMPONENT(LevelFrame)
  DASHWELL_FIELD_REFS

  Ref<ui::Text> titleText;
  TranslatedText translatedTitleText;
  /// Finish line, all collectibles, target score, and all three together (the achievement).
  Ref<GameObject> Objectif1;
  Ref<GameObject> Objectif2;
  Ref<GameObject> Objectif3;
  Ref<GameObject> ObjectifAll;
  /// The score objective's label, followed by the score to beat.
  Ref<ui::Text> Objectif3Text;
  TranslatedText Objectif3TranslatedText;
  /// Its children are the collectible icons, in the level's collectible order.
  Ref<GameObject> collectiblesGUI;
  Color collectibleDisabledColor{0.2f, 0.22f, 0.3f, 0.6f};
  /// The level's record; it must be the asset named LevelName + "Data".
  AssetRef<LevelData> levelData;
  std::string LevelName;

  PlayerLevelData playerlevelData;
  std::vector<std::string> playerCollectableObjects;
  std::vector<AssetRef<CollectableObject>> collectableObjects;
  std::string scoreToBeat;

  /// Reads the level's progress and, from its record, the collectibles and the score to beat.
  void Awake() override;
  /// Refreshes the collectibles, the objectives and the title.
  void OnEnable() override;

  void InitLevelFrame();
  void UpdateCollectibles();
  void UpdateObjectifs();
  void UpdateTitle();
  /// Done: the text at half opacity and the mark shown; not done: the text opaque and the mark hidden.
  void ObjectifHasBeenCompleted(GameObject* objective, bool done);

  template <class V>
  void Fields(V& v) {
    v("titleText", titleText);
    v("translatedTitleText", translatedTitleText);
    v("Objectif1", Objectif1);
    v("Objectif2", Objectif2);
    v("Objectif3", Objectif3);
    v("ObjectifAll", ObjectifAll);
    v("Objectif3Text", Objectif3Text);
    v("Objectif3TranslatedText", Objectif3TranslatedText);
    v("collectiblesGUI", collectiblesGUI);
    v("collectibleDisabledColor", collectibleDisabledColor);
    v("levelData", levelData);
    v("LevelName", LevelName);
  }
};

}  // namespace dw
