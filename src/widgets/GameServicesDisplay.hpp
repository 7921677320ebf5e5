#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/AssetNames.hpp"
#include "core/LevelData.hpp"
#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/services/GameServicesView.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

class AchievementCard;
class ScoreRow;

/// The game services' records as the player sees them (the prefab "menus/GameServicesDisplay"): one level's
/// best scores, every level's best score, or every level's trophy, each in its panel over the screen that opened
/// it. The screens carry the buttons that open it; the start screen and the endless game over tell it which
/// level's leaderboard to show (SetLeaderbaordName, SetLeaderboard).
class GameServicesDisplay : public Behaviour, public GameServicesView {
 public:
  DASHWELL_COMPONENT(GameServicesDisplay)
  DASHWELL_FIELD_REFS

  /// The leaderboard of the level shown.
  LeaderboardNames leaderboardName = LeaderboardNames::LeaderboardCity;
  /// The panel that lists scores and its title.
  Ref<GameObject> leaderboardPanel;
  Ref<ui::Text> leaderboardTitle;
  /// One level's best scores: its children carry a ScoreRow each, best first; rows without a score are hidden.
  Ref<GameObject> levelRows;
  /// Every level's best score: child i carries the ScoreRow of level i of the level list.
  Ref<GameObject> allRows;
  /// Shown instead of the rows when there is no score to list, with a line that says how to get one.
  Ref<GameObject> emptyState;
  Ref<ui::Text> emptyText;
  /// The panel that shows the trophies: child i of `achievementCards` is level i's AchievementCard.
  Ref<GameObject> achievementPanel;
  Ref<GameObject> achievementCards;
  /// "3 / 10": how many trophies are won.
  Ref<ui::Text> achievementCount;

  /// Titles of the two kinds of score lists.
  TranslatedText levelLeaderboardTitle;
  TranslatedText allLeaderboardsTitle;
  /// What to do when a level's board is empty, when every board is, and the line of a level without a score.
  TranslatedText emptyLevelText;
  TranslatedText emptyAllText;
  TranslatedText noScoreText;
  /// A won trophy's line, and what a locked one asks.
  TranslatedText achievementTitle;
  TranslatedText lockedText;

  /// The badge of a won trophy and of a locked one, and the marks of a met and an unmet objective.
  SpriteRef unlockedBadge;
  SpriteRef lockedBadge;
  SpriteRef metSprite;
  SpriteRef unmetSprite;
  /// Medal tints of the first three ranks; later ranks take `otherRankColor`.
  std::vector<Color> podiumColors;
  Color otherRankColor{0.86f, 0.82f, 0.74f, 1.0f};
  /// Tint of a locked trophy's picture and the colours of the two kinds of status line.
  Color lockedPictureColor{0.45f, 0.47f, 0.55f, 1.0f};
  Color unlockedStatusColor{0.56f, 0.34f, 0.0f, 1.0f};
  Color lockedStatusColor{0.36f, 0.34f, 0.46f, 1.0f};

  /// Hides both panels until one is asked for.
  void Awake() override;

  void SetLeaderbaordName(LeaderboardNames name);
  /// GameServicesView: the leaderboard by its identifier ("LeaderboardCity"); an unknown one is logged.
  void SetLeaderboard(std::string_view leaderboardId) override;
  /// The best scores of `leaderboardName`.
  void DisplayLevelLeaderboard();
  /// Every level's best score.
  void DisplayLeaderboard();
  /// Every level's trophy, won or not, with the objectives it takes.
  void DisplayAchivement();
  /// Hides whichever panel is shown and gives the selection back to the control that opened it.
  void CloseDisplay();
  /// Logs the sign-in's result.
  void LoginComplete(bool success);

  template <class V>
  void Fields(V& v) {
    v("leaderboardName", leaderboardName);
    v("leaderboardPanel", leaderboardPanel);
    v("leaderboardTitle", leaderboardTitle);
    v("levelRows", levelRows);
    v("allRows", allRows);
    v("emptyState", emptyState);
    v("emptyText", emptyText);
    v("achievementPanel", achievementPanel);
    v("achievementCards", achievementCards);
    v("achievementCount", achievementCount);
    v("levelLeaderboardTitle", levelLeaderboardTitle);
    v("allLeaderboardsTitle", allLeaderboardsTitle);
    v("emptyLevelText", emptyLevelText);
    v("emptyAllText", emptyAllText);
    v("noScoreText", noScoreText);
    v("achievementTitle", achievementTitle);
    v("lockedText", lockedText);
    v("unlockedBadge", unlockedBadge);
    v("lockedBadge", lockedBadge);
    v("metSprite", metSprite);
    v("unmetSprite", unmetSprite);
    v("podiumColors", podiumColors);
    v("otherRankColor", otherRankColor);
    v("lockedPictureColor", lockedPictureColor);
    v("unlockedStatusColor", unlockedStatusColor);
    v("lockedStatusColor", lockedStatusColor);
  }

 protected:
  void DeclareMessages() override;

 private:
  void Show(bool leaderboard);
  /// Shows the empty state with `text` when `empty`, the rows otherwise.
  void ShowEmptyState(bool empty, const TranslatedText& text);
  void FillRow(ScoreRow& row, int rank, const std::string& label, const std::string& score);

  /// The control that had the selection when a panel opened, to give it back on closing.
  Ref<GameObject> opener_;
};

}  // namespace dw
