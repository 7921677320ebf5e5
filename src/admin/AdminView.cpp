/*
 * Shows the kiosk levels' boards to staff and lets them delete, reset, export and mail the
 * entries. Start binds the toggles and delete buttons once; after that, each change of level,
 * deletion or reset ends in LoadLeaderBoard, which refills the rows for currentLevelName. Export
 * and mail share GenerateCSVFile, which writes a new file from the boards. A send runs from
 * OnSendButtonPress to SendCompletedCallback, with sending_ set in between to refuse a second one.
 */
#include "AdminView.hpp"

#include <algorithm>
#include <ctime>

#include "AdminLeaderboardEntry.hpp"
#include "AdminPanelInfo.hpp"
#include "LeaderboardCsv.hpp"
#include "menus/map/PopUpSpawn.hpp"
#include "online/EmailAddress.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/storage/SaveStore.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "progress/LeaderBoardData.hpp"
#include "widgets/MenuFocus.hpp"
#include "widgets/MenuSound.hpp"

namespace dw {

namespace {

// The name may be a path such as "Panel/Reason". Gives nullptr when the child is absent or carries
// no text, so callers must test the result.
ui::Text* ChildText(GameObject& parent, std::string_view name) {
  Transform* child = parent.transform().Find(name);
  return child ? child->gameObject().GetComponent<ui::Text>() : nullptr;
}

void SetChildText(GameObject& parent, std::string_view name, std::string text) {
  if (ui::Text* label = ChildText(parent, name)) label->text = std::move(text);
}

// Cuts blanks at both ends and keeps inner ones: for "  a b " first is 2 and the last kept index
// 4, so 3 characters are taken, "a b". A text of blanks alone gives an empty string, which the
// checks below treat as not set.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The port setting as a port: decimal digits only, 1 to 65535; 0 for anything else.
int PortOf(const std::string& setting) {
  // The limit of five digits keeps std::stoi within int, so it cannot throw here. "70000" passes
  // this line and is refused by the range test below; "0" comes out as 0, the same as a bad
  // setting.
  if (setting.empty() || setting.size() > 5 || setting.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int port = std::stoi(setting);
  return port <= 65535 ? port : 0;
}

}  // namespace

void AdminView::DeclareMessages() {
  DefineMessage("OnExportButtonPress", &AdminView::OnExportButtonPress);
  DefineMessage("OnResetLeaderBoard", &AdminView::OnResetLeaderBoard);
  DefineMessage("OnSendButtonPress", &AdminView::OnSendButtonPress);
  DefineMessage("OnMailTestButtonPress", &AdminView::OnMailTestButtonPress);
}

void AdminView::Start() {
  // From here on OnEnable refreshes the view itself; before this there are no bound toggles and no
  // current level to show.
  started_ = true;
  levelList.clear();
  if (const AssetRef<LevelList> levels = Resources::Load<LevelList>("LevelList")) levelList = levels->levelList;
  if (GameObject* panel = leaderboardSA.Get()) panel->SetActive(true);
  if (GameObject* panel = leaderboardRS.Get()) panel->SetActive(false);

  // The toggles are labelled in French whatever the language shown, which comes back afterwards.
  LocalizationTable* table = LocalizationTable::Find();
  const AvailableLanguage shown = table ? table->currentLanguage() : AvailableLanguage::English;
  if (table) table->ChangeLanguage(AvailableLanguage::French);
  GameObject* selector = levelSelector.Get();
  std::size_t next = 0;
  bool firstTime = true;
  for (const LevelInfo& level : levelList) {
    // A level that is not unlocked for the kiosk uses up no toggle, since next advances only past
    // this line. With levels A (locked), B and C, B takes child 0 and C child 1. Levels beyond the
    // last child get no toggle.
    if (!level.standAloneUnlock || !selector || next >= selector->transform().childCount()) continue;
    GameObject& toggleObject = selector->transform().GetChild(next++)->gameObject();
    // The object's name carries the level's name: OnLevelTogglePress reads it back to know which
    // board to load.
    toggleObject.name = level.name;
    SetChildText(toggleObject, "Label", level.nameTranslated.ToString());
    if (auto* toggle = toggleObject.GetComponent<ui::Toggle>()) {
      toggle->SetIsOnQuietly(firstTime);
      // The handler holds a Ref and tests it at each call, rather than keeping a plain reference
      // to an object that may be gone by then.
      const Ref<GameObject> target(toggleObject);
      toggle->onValueChanged.AddListener([this, target](bool on) {
        // A toggle going off is ignored; the one going on loads its board.
        if (GameObject* object = target.Get(); object && on) OnLevelTogglePress(*object);
      });
    }
    // The first toggle used is the one switched on, so the current level must start as the same
    // one for the board loaded below to match it.
    if (firstTime) currentLevelName = level.name;
    firstTime = false;
    toggleObject.SetActive(true);
  }
  if (table) table->ChangeLanguage(shown);

  for (const Ref<GameObject>& rowRef : leaderboardListSA) {
    GameObject* row = rowRef.Get();
    Transform* remove = row ? row->transform().Find("Delete") : nullptr;
    auto* button = remove ? remove->gameObject().GetComponent<ui::Button>() : nullptr;
    if (!button) continue;
    // Each button remembers its own row, as OnDeleteEntryButtonPress needs the row and not the
    // button.
    const Ref<GameObject> target(*row);
    button->onClick.AddListener([this, target] {
      if (GameObject* object = target.Get()) OnDeleteEntryButtonPress(*object);
    });
  }
  if (ui::Text* label = sendingText.Get()) label->gameObject().SetActive(false);
  ShowServer();
  LoadLeaderBoard(currentLevelName);
  FocusFirstControl(gameObject());
}

void AdminView::OnEnable() {
  // Does nothing until Start has run, which ends with the same three refreshing calls.
  if (started_) {
    // The view opens on its board, not on a mail test left open when staff went back.
    if (GameObject* form = mailTest.Get()) form->SetActive(false);
    ShowServer();
    LoadLeaderBoard(currentLevelName);
    FocusFirstControl(gameObject());
  }
}

// Reads the settings anew at each call, so a change to them shows the next time the view opens.
// The port is written as set, even one PortOf refuses, which lets staff spot a typing error; "?"
// stands for a security setting that SecurityFor does not accept.
void AdminView::ShowServer() {
  ui::Text* label = serverText.Get();
  if (!label) return;
  const AdminPanelInfo info = AdminPanelInfo::Load();
  const std::string host = Trimmed(info.SMTPCCLient);
  const std::string port = Trimmed(info.SMTPPort);
  SmtpSecurity security = SmtpSecurity::StartTls;
  std::string problem;
  const bool known = SimpleEmailSender::SecurityFor(Trimmed(info.smtpSecurity), PortOf(port), security, problem);
  if (host.empty()) {
    label->text = "SMTP: -";
  } else {
    label->text = "SMTP: " + host + ":" + port + " (" +
                  (!known                                  ? "?"
                   : security == SmtpSecurity::ImplicitTls ? "TLS"
                                                           : "STARTTLS") +
                  ")";
  }
}

void AdminView::OnLevelTogglePress(GameObject& toggle) {
  currentLevelName = toggle.name;
  PlayMenuSound(selectSound, transform().position());
  LoadLeaderBoard(currentLevelName);
}

void AdminView::LoadLeaderBoard(const std::string& levelName) {
  LevelLeaderBoardData* board = LeaderBoardData::GetLeaderBoard(levelName);
  if (!board) return;
  board->SortLeaderBoard();
  // Every row is hidden first, so that a board with fewer entries than the one before leaves no
  // old rows on screen.
  for (const Ref<GameObject>& row : leaderboardListSA)
    if (GameObject* object = row.Get()) object->SetActive(false);
  // The smallest of the three bounds keeps both indexings in range: 25 entries on 8 rows show 8,
  // and 3 entries show 3.
  const std::size_t shown = std::min({kRowsShown, board->leaderboard.size(), leaderboardListSA.size()});
  for (std::size_t i = 0; i < shown; ++i) {
    GameObject* row = leaderboardListSA[i].Get();
    if (!row) continue;
    const LeaderBoardEntry& entry = board->leaderboard[i];
    SetChildText(*row, "Pseudo", entry.key.name);
    SetChildText(*row, "Email", entry.key.email);
    SetChildText(*row, "NPA", std::to_string(entry.key.NPA));
    SetChildText(*row, "Score", std::to_string(entry.score));
    if (auto* details = row->GetComponent<AdminLeaderboardEntry>()) {
      // The detail pop-up takes its data from here, so it must be set along with the row's texts.
      details->dataKey = entry.key;
      details->score = entry.score;
    }
    row->SetActive(true);
  }
}

void AdminView::OnDeleteEntryButtonPress(GameObject& row) {
  // Kept until the pop-up is confirmed; pressing delete on another row replaces it.
  deleteEntry = Ref<GameObject>(row);
  PlayMenuSound(selectSound, transform().position());
  SpawnPopUp(popUpDelete, transform(), [this] { DeleteEntry(); });
}

// Finds the entry by the texts LoadLeaderBoard wrote in the row: pseudonym, e-mail and postal code
// together, the score playing no part. Changing how those texts are formatted would break the
// match.
void AdminView::DeleteEntry() {
  GameObject* row = deleteEntry.Get();
  // Cleared before the early returns, so a row is used for one confirmation at most.
  deleteEntry = Ref<GameObject>();
  LevelLeaderBoardData* board = LeaderBoardData::GetLeaderBoard(currentLevelName);
  if (!row || !board) return;
  const ui::Text* pseudo = ChildText(*row, "Pseudo");
  const ui::Text* email = ChildText(*row, "Email");
  const ui::Text* postalCode = ChildText(*row, "NPA");
  if (!pseudo || !email || !postalCode) return;
  int NPA = 0;
  // std::stoi throws on text without a leading number or beyond int; nothing has been changed at
  // this point.
  try {
    NPA = std::stoi(postalCode->text);
  } catch (const std::exception&) {
    Log::Error(name(), ": the row's postal code '", postalCode->text, "' is not a number; nothing is deleted");
    return;
  }
  // Removed in memory, then saved, then shown again: the reload moves the following entries up
  // into the freed row.
  board->DeleteEntry(pseudo->text, email->text, NPA);
  LeaderBoardData::SaveLevelLeaderBoard(*board);
  LoadLeaderBoard(currentLevelName);
}

void AdminView::OnResetLeaderBoard() {
  PlayMenuSound(selectSound, transform().position());
  SpawnPopUp(popUpDeleteAll, transform(), [this] { ResetAllLeaderBoard(); });
}

void AdminView::ResetAllLeaderBoard() {
  // Takes the list afresh, and keeps the one from Start if it cannot be loaded. The loop covers
  // levels without a toggle too.
  if (const AssetRef<LevelList> levels = Resources::Load<LevelList>("LevelList")) levelList = levels->levelList;
  for (const LevelInfo& level : levelList) {
    LevelLeaderBoardData* board = LeaderBoardData::GetLeaderBoard(level.name);
    if (!board) continue;
    board->ResetLeaderBoard();
    LeaderBoardData::SaveLevelLeaderBoard(*board);
  }
  LoadLeaderBoard(currentLevelName);
}

// Also sets fileName, which OnSendButtonPress passes on with the mail, so each call changes the
// name as well as returning the path. The folder is the save file's own, or the working directory
// when there is no save store or its path is empty.
std::string AdminView::getPath() {
  fileName = LeaderboardCsv::FileName(std::time(nullptr));
  const SaveStore* store = Services::Find<SaveStore>();
  const std::filesystem::path folder =
      store && !store->file().empty() ? store->file().parent_path() : std::filesystem::current_path();
  return (folder / fileName).string();
}

std::string AdminView::GenerateCSVFile() {
  std::vector<const LevelLeaderBoardData*> boards;
  std::vector<std::string> names;
  for (const LevelInfo& level : levelList) {
    // The two lists grow in step, so that boards[i] belongs to names[i].
    boards.push_back(LeaderBoardData::GetLeaderBoard(level.name));
    names.push_back(level.name);
  }
  const std::string path = getPath();
  std::string error;
  if (!LeaderboardCsv::Write(path, LeaderboardCsv::Text(LeaderboardCsv::Collect(boards, names)), error)) {
    Log::Error(name(), ": the export '", path, "' could not be written: ", error);
    return {};
  }
  return path;
}

void AdminView::OnMailTestButtonPress() {
  PlayMenuSound(selectSound, transform().position());
  GameObject* form = mailTest.Get();
  if (!form) return;
  form->SetActive(true);
  FocusFirstControl(*form);
}

// Leaves sending_ and the button alone: callers come here either before a send has begun or after
// SendCompletedCallback has put both back.
void AdminView::MailFailed(const std::string& reason) {
  Log::Error("Email not sent: ", reason);
  if (GameObject* popUp = SpawnPopUp(popUpMailFail, transform()))
    if (ui::Text* why = ChildText(*popUp, "Panel/Reason")) why->text = reason;
}

// Checks the recipient, server, port, security and sender in that order, stopping at the first
// problem, and writes the export only once all of them pass, so a refused send leaves no file
// behind.
void AdminView::OnSendButtonPress() {
  if (sending_) return;
  PlayMenuSound(selectSound, transform().position());
  const std::string to = Trimmed(EmailRecever ? EmailRecever->text() : std::string());
  if (!IsValidEmailAddress(to)) {
    MailFailed(to.empty() ? "no recipient is typed" : "'" + to + "' is not an e-mail address");
    return;
  }
  const AdminPanelInfo info = AdminPanelInfo::Load();
  EmailSettings settings;
  settings.STMPClient = Trimmed(info.SMTPCCLient);
  // PortOf gives 0 for anything that is not a usable port, which is tested below.
  settings.SMTPPort = PortOf(Trimmed(info.SMTPPort));
  settings.UserName = Trimmed(info.emailSender);
  settings.UserPass = Trimmed(info.passwordSender);
  settings.caFile = Trimmed(info.smtpCaFile);
  std::string problem;
  if (settings.STMPClient.empty()) {
    MailFailed("no mail server is set (admin.smtpHost in the settings)");
    return;
  }
  if (settings.SMTPPort == 0) {
    MailFailed("the mail server's port (admin.smtpPort in the settings) '" + Trimmed(info.SMTPPort) +
               "' is not a whole number from 1 to 65535");
    return;
  }
  if (!SimpleEmailSender::SecurityFor(Trimmed(info.smtpSecurity), settings.SMTPPort, settings.security, problem)) {
    MailFailed(problem + " (admin.smtpSecurity in the settings)");
    return;
  }
  if (settings.UserName.empty()) {
    MailFailed("no sender is set (admin.emailSender in the settings)");
    return;
  }
  // A fresh file, from the saved boards, without the export pop-up.
  CSVLocation = GenerateCSVFile();
  if (CSVLocation.empty()) {
    MailFailed("the export file could not be written in the data folder");
    return;
  }
  // Set after the last early return. Any sooner, a failed check would leave the button off with no
  // callback coming to turn it on again.
  sending_ = true;
  // The input can be edited while the mail is under way; the success pop-up shows this copy
  // instead.
  recipient_ = to;
  if (ui::Button* button = sendButton.Get()) button->interactable = false;
  if (ui::Text* label = sendingText.Get()) {
    std::string message = sendingMessage.ToString();
    if (const std::size_t at = message.find("{0}"); at != std::string::npos) message.replace(at, 3, to);
    label->text = message;
    label->gameObject().SetActive(true);
  }
  // These settings are shared with the mail test form, which writes to them too, so they are
  // replaced whole right before the send.
  SimpleEmailSender::emailSettings = settings;
  // The view may be gone (another scene) by the time the send ends.
  const Ref<AdminView> self(*this);
  // The export's file name serves as the mail's body and its full path as the attachment.
  SimpleEmailSender::Send(to, info.emailSubject, fileName, CSVLocation,
                          [self](SmtpClient* sender, const AsyncCompletedResult& result) {
                            if (AdminView* view = self.Get()) view->SendCompletedCallback(sender, result);
                          });
}

void AdminView::SendCompletedCallback(SmtpClient* /*sender*/, const AsyncCompletedResult& result) {
  // Put back before the outcome is looked at, so that staff can send again after a failure as well
  // as a success.
  sending_ = false;
  if (ui::Button* button = sendButton.Get()) button->interactable = true;
  if (ui::Text* label = sendingText.Get()) label->gameObject().SetActive(false);
  if (result.failed()) {
    // A failed result without a text is taken as a cancelled send, so the pop-up always gives a
    // reason.
    MailFailed(result.error.empty() ? std::string("the send was cancelled") : result.error);
    return;
  }
  Log::Info("Email successfully sent.");
  if (GameObject* popUp = SpawnPopUp(popUpMailSucces, transform()))
    if (ui::Text* mail = ChildText(*popUp, "Panel/Mail")) mail->text = recipient_;
}

void AdminView::OnExportButtonPress() {
  PlayMenuSound(selectSound, transform().position());
  CSVLocation = GenerateCSVFile();
  // A failed export shows no pop-up; GenerateCSVFile has already logged why.
  if (CSVLocation.empty()) return;
  if (GameObject* popUp = SpawnPopUp(popUpExport, transform()))
    if (ui::Text* where = ChildText(*popUp, "Panel/Path")) where->text = CSVLocation;
}

}  // namespace dw
