// The web edition's end of a run: the bonus, registration or submission, and the result panel with the rankings.
#include "DWGUIManagerWebgl.hpp"

#include "GuiViews.hpp"
#include "core/AssistOptions.hpp"
#include "core/DWLevelManager.hpp"
#include "online/LeaderBoardWebgl.hpp"
#include "online/LeaderboardSelector.hpp"
#include "online/RegisterScreenWebgl.hpp"
#include "online/WebGlLeaderboard.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/Keys.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"
#include "presentation/popups/TutoPopUpManager.hpp"

namespace dw {
namespace {

constexpr int kLanguageCount = 4;

std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
    fields.push_back(text.substr(start, comma - start));
  fields.push_back(text.substr(start));
  return fields;
}

/// A text field of the form has the keyboard: Escape is its own (it ends the edit), not the screen's.
bool TextFieldEditing() {
  const ui::EventSystem* events = ui::EventSystem::current();
  const GameObject* selected = events ? events->selected() : nullptr;
  const auto* field = selected ? selected->GetComponent<ui::InputField>() : nullptr;
  return field && field->isFocused();
}

}  // namespace

void DWGUIManagerWebgl::DeclareMessages() {
  DWGUIManager::DeclareMessages();
  DefineMessage("RestartWithNewPlayer", &DWGUIManagerWebgl::RestartWithNewPlayer);
  DefineMessage("OnMusiqueTogglePress", &DWGUIManagerWebgl::OnMusiqueTogglePress);
  DefineMessage("OnSFXTogglePress", &DWGUIManagerWebgl::OnSFXTogglePress);
  DefineMessage("OnLanguageButtonPress", &DWGUIManagerWebgl::OnLanguageButtonPress);
  DefineMessage("GoToRegisterScreen", &DWGUIManagerWebgl::GoToRegisterScreen);
  DefineMessage("ShowLeaderBoardWebgl", [this] { ShowLeaderBoardWebgl({}, {}, {}); });
}

void DWGUIManagerWebgl::Update() {
  const bool editing = TextFieldEditing();
  // Whichever of the field and this manager reads the key first in the frame, an Escape that ends an edit
  // leaves the screen alone.
  const bool escapeEndsEdit = Input::GetKeyDown(keys::kEscape) && (editing || editingBefore_);
  editingBefore_ = editing;
  if (escapeEndsEdit) {
    RefreshPoints();
    return;
  }
  DWGUIManager::Update();
}

void DWGUIManagerWebgl::Initialize() { DWGUIManager::Initialize(); }

void DWGUIManagerWebgl::InitView() {
  DWGUIManager::InitView();
  Show(pauseScreen, false);
  Show(registerStandAlone, false);
  Show(winStandAlone, false);
  Show(leaderboardStandAlone, false);
  Show(SoundButtons, false);
  Show(LanguageButton, false);
  Show(FrameMenuWebgl, false);
  Show(FrameMenu, true);
}

bool DWGUIManagerWebgl::InBonusPeriod() const {
  return PhaseOf(bonusStartDate, bonusEndDate, currentTime()) == EventWindowPhase::Inside;
}

void DWGUIManagerWebgl::SetGameOverScreen(bool state) { EndRun(state); }

void DWGUIManagerWebgl::SetGoalReachedScreen(bool state) { EndRun(state); }

void DWGUIManagerWebgl::EndRun(bool state) {
  if (!state) return;
  if (levelName.empty())
    if (const DWLevelManager* level = DWLevelManager::Instance()) levelName = level->levelName;
  FinalScore = RecordedPoints(GameManager::Instance().Points());
  Show(BonusText, false);
  if (InBonusPeriod()) {
    FinalScore *= 2;
    Show(BonusText, true);
  }
  Show(gameView, false);
  // The registration form and the result are the end of a web run: the level's tutorials (the goal screen's
  // collectibles, which this edition does not show, among them) would come up over them.
  for (TutoPopUpManager* tutorials : Engine::Get().scene().FindObjectsOfType<TutoPopUpManager>()) {
    tutorials->CancelInvoke();  // a run that ends within its first seconds has the coins tutorial still to come
    tutorials->SetEnabled(false);
  }
  if (const DWLevelManager* level = DWLevelManager::Instance(); level && level->AssistedRun()) {
    // An assisted run is shown, never sent: the online boards take plain runs only.
    GoToEndScreen({});
    SetText(GameOverSubtitle, AssistOptions::MarkText());
    return;
  }
  if (newPlayer || !RegisterScreenWebgl::SPD) {
    // A player not registered yet: the form takes over; it shows the remembered player, if any.
    RegisterScreenWebgl::SPD.reset();
    GoToRegisterScreen();
    return;
  }
  SubmitFinalScore();
}

void DWGUIManagerWebgl::SubmitFinalScore() {
  if (submitting_ || !RegisterScreenWebgl::SPD) return;
  submitting_ = true;
  const Ref<DWGUIManagerWebgl> self(*this);
  WebGlLeaderboard::SubmitScore(
      FinalScore, levelName, *RegisterScreenWebgl::SPD,
      [self](int64_t code, std::string body) {
        if (DWGUIManagerWebgl* gui = self.Get()) gui->OnSubmitComplete(code, body);
      },
      *this);
}

void DWGUIManagerWebgl::GoToRegisterScreen() {
  PlayNavigationSound(selectSound);
  Show(winStandAlone, false);
  Show(leaderboardStandAlone, false);
  Show(registerStandAlone, true);
  Focus(registerStandAlone);
  SetBackButton("BackToMenu", [this] { BackToMenu(); });
}

void DWGUIManagerWebgl::OnSubmitComplete(int64_t responseCode, const std::string& rank) {
  submitting_ = false;
  if (responseCode >= 200 && responseCode <= 299) {
    GoToEndScreen(rank);
    return;
  }
  // The score stays in FinalScore: the form, filled in with the player's data, sends it again.
  Log::Warning("online: the score of ", FinalScore, " was not taken (", responseCode, " ", rank,
               "); the registration form offers to send it again");
  GoToRegisterScreen();
  if (GameObject* panel = registerStandAlone.Get())
    if (auto* form = panel->GetComponent<RegisterScreenWebgl>()) form->ShowSubmitFailure(responseCode, rank);
}

void DWGUIManagerWebgl::GoToEndScreen(const std::string& rank) {
  Log::Info(rank);
  const std::vector<std::string> fields = SplitAtCommas(rank);
  PlayNavigationSound(backSound);
  Show(registerStandAlone, false);
  Show(winStandAlone, true);
  SetText(scoreStandAlone, std::to_string(FinalScore));
  const std::string team = RegisterScreenWebgl::SPD ? RegisterScreenWebgl::SPD->team : std::string();
  SetText(TeamName, team);
  SetText(GameOverSubtitle, GameOverSubtitleText.ToString());
  if (LeaderboardSelector* selector = leaderboardSelector.Get()) {
    selector->levelName = levelName;
    selector->Init(fields.size() > 0 ? fields[0] : "", fields.size() > 1 ? fields[1] : "",
                   fields.size() > 3 ? fields[3] : "", fields.size() > 2 ? fields[2] : "", team);
  }
  Focus(winStandAlone);
  SetBackButton("BackToMenu", [this] { BackToMenu(); });
}

void DWGUIManagerWebgl::RestartWithNewPlayer() {
  newPlayer = true;
  // The next person must not find the previous player's data in the form, nor send a score under it.
  RegisterScreenWebgl::DeleteSPDPlayerPref();
  const Scene& scene = Engine::Get().scene();
  if (DWLevelManager* level = DWLevelManager::Instance()) level->GotoLevel(scene.name(), scene.buildIndex());
  PlayNavigationSound(selectSound);
}

void DWGUIManagerWebgl::OnMusiqueTogglePress() {
  PlayNavigationSound(selectSound);
  musiqueToggle = !musiqueToggle;
}

void DWGUIManagerWebgl::OnSFXTogglePress() {
  PlayNavigationSound(selectSound);
  sfxToggle = !sfxToggle;
}

void DWGUIManagerWebgl::OnLanguageButtonPress() {
  PlayNavigationSound(selectSound);
  LocalizationTable* table = LocalizationTable::Find();
  if (!table) return;
  counter = static_cast<int>(table->currentLanguage()) % kLanguageCount + 1;
  table->ChangeLanguage(static_cast<AvailableLanguage>(counter));
}

void DWGUIManagerWebgl::ShowLeaderBoardWebgl(const std::string& /*name*/, const std::string& /*rank*/,
                                             const std::string& /*score*/) {
  PlayNavigationSound(selectSound);
  Show(registerStandAlone, false);
  Show(leaderboardStandAlone, true);
  if (GameObject* panel = leaderboardStandAlone.Get())
    if (auto* view = panel->GetComponentInChildren<LeaderBoardWebgl>(true)) {
      const LeaderboardSelector* selector = leaderboardSelector.Get();
      view->InitLeaderBoard(selector ? selector->levelName : std::string(kEventLevelName));
    }
  SetBackButton("BackToMenu", [this] { BackToMenu(); });
}

void DWGUIManagerWebgl::VisitRefs(RefVisitor& visitor) { VisitFieldRefs(*this, visitor); }

}  // namespace dw
