#pragma once
#include <string>
#include <vector>

#include "core/CollectableObject.hpp"
#include "core/LevelStartData.hpp"
#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/render/Animator.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerLevelData.hpp"

namespace dw {

class MenuGuiManager;

/// The kiosk's level start screen: the level's name, its runner, the best score, a start button that always
/// opens the endless run, and the level's local leaderboard on demand.
class StartLevelGuiStandAloneManager : public Behaviour {
 public:
  DASHWELL_COMPONENT(StartLevelGuiStandAloneManager)
  DASHWELL_FIELD_REFS

  Ref<MenuGuiManager> guiManager;
  /// The best score, after `bestScoreText`.
  Ref<ui::Text> scoreTextNormal;
  TranslatedText bestScoreText;
  Ref<ui::Text> worldLabelNormal;
  /// The runner preview (its child "Bike" shows the bike) and its animators.
  Ref<GameObject> characterNormal;
  Ref<Animator> characterAnimatorControllerNormal;
  Ref<Animator> bikeAnimatorControllerNormal;
  AssetRef<LevelStartDataList> levelStartDataList;
  AudioClipRef selectSound;
  AudioClipRef backSound;
  /// The panel holding the level's local leaderboard view.
  Ref<GameObject> leaderBoard;

  TranslatedText displayLevelName;
  std::string levelName;
  std::vector<AssetRef<CollectableObject>> collectableObjects;
  PlayerLevelData levelData;

  template <class V>
  void Fields(V& v) {
    v("guiManager", guiManager);
    v("scoreTextNormal", scoreTextNormal);
    v("bestScoreText", bestScoreText);
    v("worldLabelNormal", worldLabelNormal);
    v("characterNormal", characterNormal);
    v("characterAnimatorControllerNormal", characterAnimatorControllerNormal);
    v("bikeAnimatorControllerNormal", bikeAnimatorControllerNormal);
    v("levelStartDataList", levelStartDataList);
    v("selectSound", selectSound);
    v("backSound", backSound);
    v("leaderBoard", leaderBoard);
  }

  /// The level to present next ("LevelCity").
  void setName(const std::string& name);
  /// Prepares the screen for that level: its record, collectibles, runner and name; the leaderboard closed.
  void InitStartLevelGui();
  /// The best score and the name of the level set last.
  void OnEnable() override;

  /// Opens the level's endless run through the loading screen.
  void StartLevel();
  /// Shows the level's local leaderboard; QuitLeadeBoard closes it.
  void ShowLeadeBoard();
  void QuitLeadeBoard();
  /// Whether the leaderboard is open.
  [[nodiscard]] bool leaderBoardShown() const;
  /// Back to the level list.
  void QuitStartLevelView();
  void UpdateScoreText(int score, ui::Text* text);
  void UpdateWordlLabel();

 protected:
  void DeclareMessages() override;

 private:
  int64_t shownFrame_ = -1;
};

}  // namespace dw
