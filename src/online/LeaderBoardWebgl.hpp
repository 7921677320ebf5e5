#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// The level the rankings of the indoor-sports event are kept under.
inline constexpr const char* kEventLevelName = "LevelIndoorSports";

/// The online ranking of all players, in pages of ten rows with up and down arrows; the base of the team and
/// team-player rankings. The current player's row is highlighted and the list opens on the page that holds it.
/// A list that cannot be loaded shows its pop-up and leaves the view on its loading indicator.
class LeaderBoardWebgl : public Behaviour {
 public:
  DASHWELL_COMPONENT(LeaderBoardWebgl)
  DASHWELL_FIELD_REFS

  /// The single-entry rank line.
  Ref<ui::Text> rankText;
  Ref<ui::Text> playerNameText;
  Ref<ui::Text> scoreText;
  /// The list, shown once its data is in, and the loading indicator.
  Ref<GameObject> leaderboard;
  Ref<GameObject> loading;
  Ref<ui::Button> buttonArrowUp;
  Ref<ui::Image> bodyArrowUp;
  Ref<ui::Button> buttonArrowDown;
  Ref<ui::Image> bodyArrowDown;
  Color disableColor{0.55f, 0.56f, 0.62f, 0.6f};
  Color enableColor = Color::White();
  /// The ten rows; each holds the rank, name and score texts, in that order, and a highlight (its child named
  /// "Highlight").
  std::vector<Ref<GameObject>> leaderboards;
  Ref<ui::Button> facebookButton;
  Ref<ui::Button> twitterButton;
  /// Highlight the current player and open on the player's page.
  bool findPlayer = true;
  AssetRef<Prefab> PopUpFailGetLeaderboard;
  /// The rank line, with "{0}" the player's rank and "{1}" the number of entries.
  TranslatedText rankTranslatedText;
  /// The texts of a highlighted row and of the others.
  Color highlightTextColor{0.86f, 0.13f, 0.1f, 1.0f};
  Color rowTextColor = Color::White();

  /// List index of the first row shown, first index of the last page, the current player's index.
  int currentIndex = 0;
  std::vector<Json> list;
  int maxIndex = 0;
  int playerIndex = 0;
  /// A request has been made.
  bool isInit = false;

  /// Requests the ranking of level `levelName`.
  virtual void InitLeaderBoard(const std::string& levelName);
  virtual void AddPlayerEntry(const std::string& name, const std::string& rank, const std::string& score);
  virtual void OnDataReceive(std::optional<Json> received);
  virtual void FindPlayerIndex();
  virtual void UpdateLeaderboard();
  virtual void OnArrowDown();
  virtual void OnArrowUp();
  void OnFacebookButtonPress();
  void OnTwitterButtonPress();

  /// The rows that show data: the number of rows, ten in a full view.
  [[nodiscard]] int RowCount() const { return static_cast<int>(leaderboards.size()); }
  /// The entry's score as the list shows it: a 32-bit number in general notation (up to seven significant
  /// digits, whole numbers without a point).
  [[nodiscard]] static std::string ScoreText(const Json& entry);

  void DeclareMessages() override;

  template <class V>
  void Fields(V& v) {
    v("rankText", rankText);
    v("playerNameText", playerNameText);
    v("scoreText", scoreText);
    v("leaderboard", leaderboard);
    v("loading", loading);
    v("buttonArrowUp", buttonArrowUp);
    v("bodyArrowUp", bodyArrowUp);
    v("buttonArrowDown", buttonArrowDown);
    v("bodyArrowDown", bodyArrowDown);
    v("disableColor", disableColor);
    v("enableColor", enableColor);
    v("leaderboards", leaderboards);
    v("facebookButton", facebookButton);
    v("twitterButton", twitterButton);
    v("findPlayer", findPlayer);
    v("PopUpFailGetLeaderboard", PopUpFailGetLeaderboard);
    v("rankTranslatedText", rankTranslatedText);
    v("highlightTextColor", highlightTextColor);
    v("rowTextColor", rowTextColor);
  }

 protected:
  /// Hides the list and shows the loading indicator as a request starts.
  void BeginRequest();
  /// The callback a request hands its list to; nothing reaches a view that is gone.
  [[nodiscard]] std::function<void(std::optional<Json>)> Receiver();
  /// The entry's text member `member` ("" when missing).
  [[nodiscard]] static std::string Member(const Json& entry, const char* member);
  /// Fills row `r` with entry `i`: rank, name, score, and the highlight when it is the current player's.
  void FillRow(GameObject& row, int i, const std::string& name, bool current);
  /// The name a row shows for an entry, and whether the entry is the current player's.
  [[nodiscard]] virtual std::string RowName(const Json& entry) const;
  [[nodiscard]] virtual bool IsCurrentPlayer(const Json& entry) const;
  /// The first entry that IsCurrentPlayer, as FindPlayerIndex uses it.
  void FindPlayerIndexBy();
  void RefreshArrows();
};

/// The ranking of the teams; the registered player's team is highlighted.
class LeaderboardTeam : public LeaderBoardWebgl {
 public:
  DASHWELL_COMPONENT(LeaderboardTeam)
  void VisitRefs(RefVisitor& visitor) override;

  /// The selector that shows this ranking.
  Ref<Behaviour> selector;

  void InitLeaderBoard(const std::string& levelName) override;
  void FindPlayerIndex() override;
  void UpdateLeaderboard() override;
  void TeamPlayerButtonPress(const std::string& teamID, const std::string& name);

  template <class V>
  void Fields(V& v) {
    LeaderBoardWebgl::Fields(v);
    v("selector", selector);
  }

 protected:
  [[nodiscard]] std::string RowName(const Json& entry) const override;
  [[nodiscard]] bool IsCurrentPlayer(const Json& entry) const override;
};

/// The ranking of the players of the registered player's team.
class LeaderBoardTeamPlayer : public LeaderboardTeam {
 public:
  DASHWELL_COMPONENT(LeaderBoardTeamPlayer)
  void VisitRefs(RefVisitor& visitor) override;

  Ref<ui::Text> Title;
  TranslatedText titleTeamPlayer;

  using LeaderboardTeam::InitLeaderBoard;
  void InitLeaderBoard(const std::string& levelName, const std::string& teamID, const std::string& name);
  void FindPlayerIndex() override;
  void UpdateLeaderboard() override;

  template <class V>
  void Fields(V& v) {
    LeaderboardTeam::Fields(v);
    v("Title", Title);
    v("titleTeamPlayer", titleTeamPlayer);
  }

 protected:
  [[nodiscard]] std::string RowName(const Json& entry) const override;
  [[nodiscard]] bool IsCurrentPlayer(const Json& entry) const override;
};

}  // namespace dw
