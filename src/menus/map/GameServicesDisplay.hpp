#pragma once
#include <string>
#include <string_view>

#include "core/LevelData.hpp"
#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/services/GameServicesView.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// The game services' records as the player sees them (the prefab "menus/GameServicesDisplay"): one level's
/// best scores, every level's best score, or the achievements, each in its panel. The start screen tells it
/// which level's leaderboard to show through SetLeaderbaordName.
class GameServicesDisplay : public Behaviour, public GameServicesView {
 public:
  DASHWELL_COMPONENT(GameServicesDisplay)
  DASHWELL_FIELD_REFS

  /// The leaderboard of the level shown.
  LeaderboardNames leaderboardName = LeaderboardNames::LeaderboardCity;
  /// The panel that lists scores, its title and its lines.
  Ref<GameObject> leaderboardPanel;
  Ref<ui::Text> leaderboardTitle;
  Ref<ui::Text> leaderboardLines;
  /// The panel that lists the achievements, and its lines.
  Ref<GameObject> achievementPanel;
  Ref<ui::Text> achievementLines;
  /// Titles of the two kinds of score lists, the achievements' mark, and the line of an empty list.
  TranslatedText levelLeaderboardTitle;
  TranslatedText allLeaderboardsTitle;
  TranslatedText achievementTitle;
  std::string emptyLine = "-";
  /// How many of a level's best scores are listed.
  int linesShown = 5;

  /// Hides both panels until one is asked for.
  void Awake() override;

  void SetLeaderbaordName(LeaderboardNames name);
  /// GameServicesView: the leaderboard by its identifier ("LeaderboardCity"); an unknown one is logged.
  void SetLeaderboard(std::string_view leaderboardId) override;
  /// The best scores of `leaderboardName`.
  void DisplayLevelLeaderboard();
  /// Every level's best score.
  void DisplayLeaderboard();
  /// Every level's achievement, unlocked or not.
  void DisplayAchivement();
  /// Hides whichever panel is shown.
  void CloseDisplay();
  /// Logs the sign-in's result.
  void LoginComplete(bool success);

  template <class V>
  void Fields(V& v) {
    v("leaderboardName", leaderboardName);
    v("leaderboardPanel", leaderboardPanel);
    v("leaderboardTitle", leaderboardTitle);
    v("leaderboardLines", leaderboardLines);
    v("achievementPanel", achievementPanel);
    v("achievementLines", achievementLines);
    v("levelLeaderboardTitle", levelLeaderboardTitle);
    v("allLeaderboardsTitle", allLeaderboardsTitle);
    v("achievementTitle", achievementTitle);
    v("emptyLine", emptyLine);
    v("linesShown", linesShown);
  }

 protected:
  void DeclareMessages() override;

 private:
  void Show(bool leaderboard);
};

}  // namespace dw
