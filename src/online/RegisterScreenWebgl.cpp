/*
 * Registers a web player and sends the score to the online service. Start fetches the teams, which
 * OnDataTeamReceive sorts by sport and passes to the auto-complete, while OnEnable fills the form
 * from SPD, the player last submitted or stored in the preferences. SumbitData checks the form,
 * fills SPD, sends it and stores it; OnSubmitComplete then moves on to the end screen or shows a
 * pop-up. The answers arrive through callbacks, so the team list may come after the player has
 * begun typing, and submitting_ stays set until the score's answer is in.
 */
#include "RegisterScreenWebgl.hpp"

#include "AutoCompleteScrollRect.hpp"
#include "EmailAddress.hpp"
#include "SportsSeleted.hpp"
#include "TeamNameText.hpp"
#include "WebGlLeaderboard.hpp"
#include "core/DWLevelManager.hpp"
#include "menus/map/PopUpSpawn.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/Preferences.hpp"
#include "presentation/gui/DWGUIManagerWebgl.hpp"

namespace dw {
namespace {

std::string TextOf(const Ref<ui::InputField>& field) {
  const ui::InputField* input = field.Get();
  return input ? input->text() : std::string();
}

void SetField(const Ref<ui::InputField>& field, const std::string& text) {
  if (ui::InputField* input = field.Get()) input->SetTextQuietly(text);
}

}  // namespace

void RegisterScreenWebgl::DeclareMessages() {
  DefineMessage("SumbitData", &RegisterScreenWebgl::SumbitData);
  DefineMessage("ValidatePseudo", &RegisterScreenWebgl::ValidatePseudo);
  DefineMessage("ValidateEmail", &RegisterScreenWebgl::ValidateEmail);
  DefineMessage("ValidateAge", &RegisterScreenWebgl::ValidateAge);
  DefineMessage("CGButtonPress", &RegisterScreenWebgl::CGButtonPress);
}

std::string RegisterScreenWebgl::LevelName() const {
  const DWLevelManager* level = DWLevelManager::Instance();
  return level ? level->levelName : std::string();
}

void RegisterScreenWebgl::Start() {
  indexWeek = 0;
  Log::Info("GetLeaderboard");
  // The callback holds a Ref instead of this, so an answer that comes after the screen is gone
  // finds nothing and is dropped.
  const Ref<RegisterScreenWebgl> self(*this);
  WebGlLeaderboard::GetTeam(
      LevelName(),
      [self](std::optional<Json> list) {
        if (RegisterScreenWebgl* screen = self.Get()) screen->OnDataTeamReceive(std::move(list));
      },
      *this);
}

// A missing list or one that is not an array shows the pop-up and leaves the teams held so far as
// they were.
void RegisterScreenWebgl::OnDataTeamReceive(std::optional<Json> list) {
  if (!list || !list->is_array()) {
    ShowPopUp(PopUpFailGetLeaderboard);
    return;
  }
  // Emptied first, so a second answer replaces the teams instead of adding them twice.
  teamData.Clear();
  for (const Json& element : *list) {
    if (!element.is_object()) continue;
    auto sport = element.find("sport");
    auto name = element.find("name");
    if (sport == element.end() || name == element.end() || !sport->is_string() || !name->is_string()) continue;
    // A sport that teamData does not know gives null, and its team is left out. Entries without a
    // text sport and name were skipped above.
    if (std::vector<std::string>* teams = teamData.SportNamed(sport->get<std::string>()))
      teams->push_back(UnescapeTeamName(name->get<std::string>()));
  }
  AutoCompleteScrollRect* teams = autoComplete.Get();
  if (!teams) return;
  teams->teamData = teamData;
  // A sport already chosen (or restored) offers its teams now that they are here.
  const SportsSeleted* chooser = sportsSeleted.Get();
  const ui::Dropdown* sport = sportInput.Get();
  if (sport && chooser && !chooser->placeholderShown()) {
    // The typed team is read before init rebuilds the choices for the sport, then put back, so a
    // late answer does not cost the player their input.
    const std::string typed = TextOf(TeamInput);
    teams->init(sport->value());
    teams->SetAndCloseScrollView(typed);
  }
}

void RegisterScreenWebgl::OnEnable() {
  // Stored data replaces what SPD holds. Without stored data, an SPD filled earlier on this screen
  // still serves to fill the form.
  if (HasSPDPData()) GetSPDPlayerPref();
  // After the stored player is back: a known player is offered the four sports without the placeholder.
  if (SportsSeleted* chooser = sportsSeleted.Get()) chooser->SetUpOptions();
  if (SPD) {
    SetField(PseudoInput, SPD->pseudo);
    SetField(EmailInput, SPD->email);
    SetField(BirthInput, SPD->birthDate);
    if (AutoCompleteScrollRect* teams = autoComplete.Get()) teams->SetAndCloseScrollView(SPD->team);
  } else {
    // With no known player the fields are blanked, so text left from the last time the form was
    // shown does not come back.
    for (const Ref<ui::InputField>& field : {PseudoInput, EmailInput, BirthInput, TeamInput}) SetField(field, "");
  }
  if (const DWGUIManagerWebgl* gui = manager.Get())
    if (ui::Text* score = scoreText.Get()) score->text = std::to_string(gui->FinalScore);
  myEventSystem = Ref<ui::EventSystem>(ui::EventSystem::current());
  indexWeek = 0;
  // The Tab order starts again from its first stop each time the form is shown (its own OnEnable).
}

void RegisterScreenWebgl::SetCurrentTabObject() {
  if (TabOrder* order = tabOrder.Get()) order->SetCurrentTabObject(1);
}

void RegisterScreenWebgl::Colour(const Ref<ui::Text>& label, const Ref<ui::Image>& line, bool valid) {
  const Color colour = valid ? validColor : invalidColor;
  if (ui::Text* text = label.Get()) text->color = colour;
  if (ui::Image* image = line.Get()) image->color = colour;
}

void RegisterScreenWebgl::ValidatePseudo() { Colour({}, linePseudo, !TextOf(PseudoInput).empty()); }
void RegisterScreenWebgl::ValidateEmail() { Colour(textMail, lineMail, IsValidEmailAddress(TextOf(EmailInput))); }
void RegisterScreenWebgl::ValidateAge() { Colour(textBirth, lineBirth, !TextOf(BirthInput).empty()); }

// The dw:: prefix reaches the free function; without it the name would find this member and call
// itself without end.
bool RegisterScreenWebgl::IsValidEmailAddress(const std::string& text) { return dw::IsValidEmailAddress(text); }

// Marks every empty field before the first return, so the player sees them together. The team is
// settled next, and the remaining fields and the form of the address decide last whether anything
// is sent.
void RegisterScreenWebgl::SumbitData() {
  if (submitting_) {
    Log::Info("register: a submission is already on its way");
    return;
  }
  const std::string level = LevelName();
  const std::string pseudo = TextOf(PseudoInput);
  const std::string email = TextOf(EmailInput);
  const std::string birthDate = TextOf(BirthInput);
  std::string team = TextOf(TeamInput);
  if (pseudo.empty()) Colour({}, linePseudo, false);
  if (email.empty()) Colour({}, lineMail, false);
  if (birthDate.empty()) Colour({}, lineBirth, false);
  if (team.empty()) Colour({}, lineTeam, false);
  AutoCompleteScrollRect* teams = autoComplete.Get();
  // The team must pass TestInput before Chosen is asked for its full name.
  if (!teams || !teams->TestInput()) {
    Colour(textTeam, lineTeam, false);
    return;
  }
  // Part of a name that matches exactly one team stands for that team: the service knows it by its full name.
  team = teams->Chosen(team);
  // Puts the full name back in the field, so the player sees the team that is sent.
  teams->SetAndCloseScrollView(team);
  Colour(textTeam, lineTeam, true);
  if (pseudo.empty() || email.empty() || birthDate.empty() || !IsValidEmailAddress(email)) {
    // An empty address has been marked above; this colours the label and line of one that was
    // typed, by whether its form is valid.
    if (!email.empty()) ValidateEmail();
    return;
  }
  SPD = SubmitPlayerData{pseudo, email, birthDate, team};
  DWGUIManagerWebgl* gui = manager.Get();
  Score = gui ? gui->FinalScore : 0;
  // Set before the request starts, so that an answer given during the call itself would still
  // clear it afterwards.
  submitting_ = true;
  const Ref<RegisterScreenWebgl> self(*this);
  WebGlLeaderboard::SubmitScore(
      Score, level, *SPD,
      [self](int64_t code, std::string body) {
        if (RegisterScreenWebgl* screen = self.Get()) screen->OnSubmitComplete(code, body);
      },
      *this);
  // Stored without waiting for the answer, so the details survive a submission that fails.
  SaveSPDPlayerPref();
}

void RegisterScreenWebgl::OnSubmitComplete(int64_t code, const std::string& body) {
  // Cleared on failure as well as success; otherwise every later press would be turned away as
  // already on its way.
  submitting_ = false;
  if (code >= 200 && code <= 299) {
    DWGUIManagerWebgl::newPlayer = false;
    if (DWGUIManagerWebgl* gui = manager.Get()) gui->GoToEndScreen(body);
    return;
  }
  Log::Warning("register: the score was not taken (", code, " ", body, "); it is kept for another try");
  ShowSubmitFailure(code, body);
}

void RegisterScreenWebgl::ShowSubmitFailure(int64_t code, const std::string& body) {
  if (code >= 200 && code <= 299) return;
  // In the 400 range the body picks the pop-up: 400 with "2" shows popUpClientTeam, and 400 with
  // any other body shows popUpClient. A 500 falls through to popUpServer.
  if (code >= 400 && code <= 499)
    ShowPopUp(body == "2" ? popUpClientTeam : popUpClient);
  else if (code == WebGlLeaderboard::kOffline)
    ShowPopUp(popUpInternet);
  else
    // A server error, no answer at all, or an answer no service of ours gives.
    ShowPopUp(popUpServer);
}

void RegisterScreenWebgl::CGButtonPress() { ShowPopUp(popUpCG); }

// The pseudonym's key alone stands for the whole record, since SaveSPDPlayerPref writes it
// together with the others.
bool RegisterScreenWebgl::HasSPDPData() {
  const Preferences* preferences = Services::Find<Preferences>();
  return preferences && preferences->Has(kPseudoKey);
}

void RegisterScreenWebgl::GetSPDPlayerPref() {
  Log::Info("GetSPDPlayerPref");
  const Preferences* preferences = Services::Find<Preferences>();
  if (!preferences) return;
  // SPD is filled before SetUpOptions runs, because the options offered depend on whether the
  // player is known.
  SPD = SubmitPlayerData{preferences->GetString(kPseudoKey), preferences->GetString(kEmailKey),
                         preferences->GetString(kBirthDateKey), preferences->GetString(kTeamKey)};
  SportsSeleted* chooser = sportsSeleted.Get();
  if (chooser) chooser->SetUpOptions();
  // The stored index counts among the four sports; a placeholder still offered comes before them.
  const int offset = chooser && chooser->placeholderShown() ? 1 : 0;
  // A stored 2 selects option 3 while the placeholder is offered, and option 2 when it is not.
  if (ui::Dropdown* sport = sportInput.Get()) sport->SetValueQuietly(preferences->GetInt(kSportKey, 0) + offset);
  if (chooser) chooser->OnSportEditEnd();
}

void RegisterScreenWebgl::SaveSPDPlayerPref() {
  Log::Info("SaveSPDPlayerPref");
  Preferences* preferences = Services::Find<Preferences>();
  if (!preferences || !SPD) return;
  const ui::Dropdown* sport = sportInput.Get();
  preferences->SetInt(kSportKey, sport ? sport->value() : 0);
  preferences->SetString(kPseudoKey, SPD->pseudo);
  preferences->SetString(kEmailKey, SPD->email);
  preferences->SetString(kBirthDateKey, SPD->birthDate);
  preferences->SetString(kTeamKey, SPD->team);
  preferences->Save();
}

// SPD is cleared even when there are no preferences. Once the keys are gone too, the next OnEnable
// finds no player and blanks the form.
void RegisterScreenWebgl::DeleteSPDPlayerPref() {
  SPD.reset();
  Preferences* preferences = Services::Find<Preferences>();
  if (!preferences) return;
  for (const char* key : {kPseudoKey, kEmailKey, kBirthDateKey, kTeamKey, kSportKey}) preferences->Delete(key);
  preferences->Save();
}

// Wraps a negative k back into range for a positive n, so mod(-1, 7) is 6; an n of zero gives 0
// instead of a division by zero.
int RegisterScreenWebgl::mod(int k, int n) { return n == 0 ? 0 : ((k % n) + n) % n; }

void RegisterScreenWebgl::ShowPopUp(const AssetRef<Prefab>& popUp) {
  // A pop-up without a template is logged and skipped, so the player sees nothing and the log is
  // the only sign.
  if (!popUp) {
    Log::Error(name(), ": a pop-up of the registration form has no template");
    return;
  }
  SpawnPopUp(popUp, transform());
}

void RegisterScreenWebgl::VisitRefs(RefVisitor& visitor) { VisitFieldRefs(*this, visitor); }

}  // namespace dw
