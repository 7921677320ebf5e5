#pragma once
#include <cstdint>
#include <string>

#include "DWGUIManager.hpp"
#include "online/LeaderboardSelector.hpp"

namespace dw {

/// The web edition's in-run interface. When a run ends its score is doubled in the bonus period; a player not
/// registered yet is sent to the registration form, a registered one has the score submitted at once; the result
/// panel then shows the score, the team and the rankings. A submission that fails shows the registration form with
/// the failure's pop-up, the score kept for another try.
class DWGUIManagerWebgl : public DWGUIManager {
 public:
  DASHWELL_COMPONENT(DWGUIManagerWebgl)
  /// Defined with the source: the objects it refers to are declared only there.
  void VisitRefs(RefVisitor& visitor) override;

  /// The next end of a run belongs to a player not registered since the program started or since the last
  /// "new player".
  static inline bool newPlayer = true;

  bool musiqueToggle = true;
  bool sfxToggle = true;
  /// The language number the language button chose last.
  int counter = 0;
  Ref<GameObject> SoundButtons;
  Ref<GameObject> LanguageButton;
  Ref<GameObject> FrameMenuWebgl;
  Ref<GameObject> FrameMenu;
  /// The registered player's team on the result panel.
  Ref<ui::Text> TeamName;
  Ref<LeaderboardSelector> leaderboardSelector;
  Ref<ui::Text> GameOverSubtitle;
  TranslatedText GameOverSubtitleText;
  /// The bonus period: from the first day's midnight to the end day's (excluded).
  Date bonusStartDate;
  Date bonusEndDate;
  Ref<GameObject> BonusText;
  /// The finished run's score, after the bonus.
  int FinalScore = 0;

  void DeclareMessages() override;
  void Update() override;
  void Initialize() override;
  void InitView() override;
  void SetGameOverScreen(bool state) override;
  /// A normal run's goal ends the run as a game over does: the score goes to the online leaderboard.
  void SetGoalReachedScreen(bool state) override;

  void GoToRegisterScreen();
  /// The answer to a registered player's submission: 2xx opens the result, anything else the registration form
  /// with its pop-up.
  void OnSubmitComplete(int64_t responseCode, const std::string& rank);
  /// The result panel, from a successful submission's reply ("player rank,best score,team id,team rank").
  void GoToEndScreen(const std::string& rank);
  /// Sends the kept score again for the registered player (the form's data).
  void SubmitFinalScore();

  /// Buttons.
  void RestartWithNewPlayer();
  void OnMusiqueTogglePress();
  void OnSFXTogglePress();
  void OnLanguageButtonPress();
  void ShowLeaderBoardWebgl(const std::string& name, const std::string& rank, const std::string& score);

  /// The moment the bonus period is checked against (tests set another clock).
  [[nodiscard]] bool InBonusPeriod() const;

  template <class V>
  void Fields(V& v) {
    DWGUIManager::Fields(v);
    v("musiqueToggle", musiqueToggle);
    v("sfxToggle", sfxToggle);
    v("counter", counter);
    v("SoundButtons", SoundButtons);
    v("LanguageButton", LanguageButton);
    v("FrameMenuWebgl", FrameMenuWebgl);
    v("FrameMenu", FrameMenu);
    v("TeamName", TeamName);
    v("leaderboardSelector", leaderboardSelector);
    v("GameOverSubtitle", GameOverSubtitle);
    v("GameOverSubtitleText", GameOverSubtitleText);
    v("bonusStartDate", bonusStartDate);
    v("bonusEndDate", bonusEndDate);
    v("BonusText", BonusText);
  }

 private:
  /// The end of a run, whichever way it came.
  void EndRun(bool state);
  bool submitting_ = false;
  bool editingBefore_ = false;
};

}  // namespace dw
