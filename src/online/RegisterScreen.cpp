/*
 * Takes a player's details at the end of a run and enters the score on the level's local
 * leaderboard. The Validate methods only colour a field as it is edited; SumbitData reads and
 * checks the three required fields again, so it does not depend on them having run. It then looks
 * the player up, refuses an address or pseudonym already in use, adds the entry, saves the board
 * and only then opens the leaderboard panel. The arrows and the day line work apart from this and
 * do not affect the submission.
 */
#include "RegisterScreen.hpp"

#include <algorithm>
#include <cctype>

#include "EmailAddress.hpp"
#include "core/DWLevelManager.hpp"
#include "menus/map/PopUpSpawn.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/GameManager.hpp"
#include "presentation/gui/DWGUIManager.hpp"
#include "progress/LeaderBoardData.hpp"

namespace dw {

namespace {

std::string FieldText(const Ref<ui::InputField>& input) {
  const ui::InputField* field = input.Get();
  return field ? field->text() : std::string();
}

/// What was typed without the spaces around it: a pseudonym of spaces is an empty one, and an address copied
/// with a space after it is still the address.
std::string Trimmed(std::string text) {
  // The parameter is an unsigned char because std::isspace is undefined for negative values, which
  // accented bytes can be where char is signed.
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
  // The reverse search stops at the last character that is not a space, and base() points just
  // past it, so "ab  " is cut to "ab". Text made only of spaces is already empty here.
  text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
  return text;
}

}  // namespace

void RegisterScreen::DeclareMessages() {
  DefineMessage("SumbitData", [this] { SumbitData(); });
  DefineMessage("ValidatePseudo", &RegisterScreen::ValidatePseudo);
  DefineMessage("ValidateName", &RegisterScreen::ValidateName);
  DefineMessage("ValidateEmail", &RegisterScreen::ValidateEmail);
  DefineMessage("ValidateAge", &RegisterScreen::ValidateAge);
  DefineMessage("ValidateNPA", &RegisterScreen::ValidateNPA);
  DefineMessage("DisplayGeneralConditon", &RegisterScreen::DisplayGeneralConditon);
  DefineMessage("OnArrowRightPress", &RegisterScreen::OnArrowRightPress);
  DefineMessage("OnArrowLeftPress", &RegisterScreen::OnArrowLeftPress);
}

void RegisterScreen::Start() {
  if (GameObject* roadShow = RegisterRS.Get()) roadShow->SetActive(false);
  if (GameObject* form = Register.Get()) form->SetActive(true);
  // Until these are set, ValidateEmail and ValidateNPA read empty text and have nothing to colour.
  emailValidation = EmailInput;
  NPAValidation = NPAInput;
  textMailG = textMail;
  lineMailG = lineMail;
  textNPAG = textNPA;
  lineNPAG = lineNPA;
  UpdateWeekText();
}

// The length is tested as well as the digits: "0123" passes, while "123" and "12a4" do not.
// SumbitData relies on this before it converts the text to a number.
bool RegisterScreen::IsValidPostalCode(std::string_view text) {
  return text.size() == kPostalCodeLength &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Label and underline are each optional, but the "Warning" child hangs under the underline, so a
// field without an underline gets no mark.
void RegisterScreen::Colour(const Ref<ui::Text>& label, const Ref<ui::Image>& line, bool valid) const {
  const Color color = valid ? validColor : invalidColor;
  if (ui::Text* text = label.Get()) text->color = color;
  ui::Image* image = line.Get();
  if (!image) return;
  image->color = color;
  // A mark beside the field as well, so the field reads as wrong without its colour.
  if (Transform* warning = image->transform().Find("Warning")) warning->gameObject().SetActive(!valid);
}

void RegisterScreen::ValidatePseudo() { Colour({}, linePseudo, !Trimmed(FieldText(PseudoInput)).empty()); }
void RegisterScreen::ValidateName() { Colour(textName, lineName, !Trimmed(FieldText(NameInputRS)).empty()); }
void RegisterScreen::ValidateAge() { Colour(textAge, lineAge, !Trimmed(FieldText(AgeInputRS)).empty()); }

void RegisterScreen::ValidateEmail() {
  Colour(textMailG, lineMailG, IsValidEmailAddress(Trimmed(FieldText(emailValidation))));
}

void RegisterScreen::ValidateNPA() { Colour(textNPAG, lineNPAG, IsValidPostalCode(Trimmed(FieldText(NPAValidation)))); }

// The result starts as Incomplete, so the early return for a bad field needs no outcome of its
// own. Later exits each set theirs.
Registration RegisterScreen::SumbitData() {
  Registration result;
  const DWLevelManager* level = DWLevelManager::Instance();
  const std::string levelName = level ? level->levelName : std::string();
  const int score = RecordedPoints(GameManager::Instance().Points());
  LevelLeaderBoardData* board = LeaderBoardData::GetLeaderBoard(levelName);

  const std::string pseudo = Trimmed(FieldText(PseudoInput));
  const std::string email = Trimmed(FieldText(EmailInput));
  const std::string postalCode = Trimmed(FieldText(NPAInput));
  const bool emailValid = IsValidEmailAddress(email);
  const bool postalCodeValid = IsValidPostalCode(postalCode);
  // Every field that is not right says so at once, not one per press.
  Colour({}, linePseudo, !pseudo.empty());
  Colour(textMail, lineMail, emailValid);
  Colour(textNPA, lineNPA, postalCodeValid);
  if (pseudo.empty() || !emailValid || !postalCodeValid) return result;
  if (!board) {
    Log::Error(name(), ": the level '", levelName, "' has no leaderboard; the score cannot be registered");
    result.outcome = Registration::Outcome::NoBoard;
    return result;
  }

  // std::stoi cannot throw here, since the text is known to be four digits. A leading zero is lost
  // in the number: "0123" becomes 123.
  const PlayerDataKey key(email, pseudo, std::stoi(postalCode));
  // A player already on the board under this same key skips both checks; their own address and
  // pseudonym would otherwise count as taken. For others the address is checked first, so when
  // both are taken only the address pop-up shows.
  if (!board->Find(key)) {
    if (!board->CheckMailUnicity(email)) {
      ShowPopUp(popUpMail);
      result.outcome = Registration::Outcome::EmailTaken;
      return result;
    }
    if (!board->CheckNameUnicity(pseudo)) {
      ShowPopUp(popUpPseudo);
      // A suggestion the player may keep by submitting again.
      const int suffix = Engine::Get().random().Range(10, 99);
      // The pseudonym "ana" may come back as "ana42". Nothing is registered yet, and the new name
      // goes through the same checks on the next submission.
      if (ui::InputField* input = PseudoInput.Get()) input->SetText(pseudo + std::to_string(suffix));
      result.outcome = Registration::Outcome::PseudonymTaken;
      return result;
    }
  }
  // The rank is filled in before the save, so a NotSaved result carries one too; callers must go
  // by the outcome, not by the rank.
  result.rank = board->AddNewEntry(key.name, key.email, key.NPA, score);
  // On disk before the form goes: the stand may be switched off the moment the leaderboard shows.
  if (!LeaderBoardData::SaveLevelLeaderBoard(*board)) {
    Log::Error(name(), ": the leaderboard of '", levelName,
               "' could not be saved; the form stays so it can be tried again");
    result.outcome = Registration::Outcome::NotSaved;
    return result;
  }
  result.outcome = Registration::Outcome::Registered;
  // The level GUI's own manager when the form does not name one (the panels are a prefab of their own).
  DWGUIManager* gui = manager ? manager.Get() : DWGUIManager::Instance();
  if (gui) gui->ShowLeaderBoard(pseudo, result.rank);
  return result;
}

void RegisterScreen::ShowPopUp(const AssetRef<Prefab>& popUp) {
  if (popUp.name().empty()) return;
  SpawnPopUp(popUp, transform());
}

void RegisterScreen::DisplayGeneralConditon() { ShowPopUp(popGCStandAlone); }

// Adding n before the second % brings a negative remainder back into range: mod(-1, 7) is 6, so
// the left arrow wraps from the first day to the last. An empty list gives 0.
int RegisterScreen::mod(int k, int n) { return n <= 0 ? 0 : ((k % n) + n) % n; }

void RegisterScreen::OnArrowRightPress() {
  indexWeek = mod(indexWeek + 1, static_cast<int>(weekText.size()));
  UpdateWeekText();
}

void RegisterScreen::OnArrowLeftPress() {
  indexWeek = mod(indexWeek - 1, static_cast<int>(weekText.size()));
  UpdateWeekText();
}

void RegisterScreen::UpdateWeekText() {
  ui::Text* text = dayText.Get();
  if (!text || weekText.empty()) return;
  // indexWeek is also a loaded field and may lie outside the list, so it is wrapped again here: 9
  // with seven names reads entry 2. A day without a matching date shows its name alone.
  const std::size_t day = static_cast<std::size_t>(mod(indexWeek, static_cast<int>(weekText.size())));
  const std::string date = day < dates.size() ? dates[day] : std::string();
  text->text = likedDay.ToString() + " : " + weekText[day].ToString() + "  " + date;
}

}  // namespace dw
