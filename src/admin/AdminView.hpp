#pragma once
#include <string>
#include <vector>

#include "SimpleEmailSender.hpp"
#include "core/LevelList.hpp"
#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/services/AvailableLanguage.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// The kiosk's administration view, behind the staff login: a toggle per kiosk level shows that level's ten best
/// entries (pseudonym, e-mail, postal code, score), each with a delete button; staff can reset every board, export
/// every entry of every level to a CSV file in the stand's data folder, and send that file by e-mail. Deleting and
/// resetting ask first. The mail goes out in the background: the view goes on drawing, says that it is sending,
/// and keeps its send button off until the send has ended.
class AdminView : public Behaviour {
 public:
  DASHWELL_COMPONENT(AdminView)
  DASHWELL_FIELD_REFS

  static constexpr std::size_t kRowsShown = 10;

  /// Its children are the level toggles, used from the first, one per kiosk level in level-list order.
  Ref<GameObject> levelSelector;
  /// The stand's board panel and its rows (texts "Pseudo", "Email", "NPA", "Score", and a "Delete" button).
  Ref<GameObject> leaderboardSA;
  std::vector<Ref<GameObject>> leaderboardListSA;
  /// The road show's panel, hidden.
  Ref<GameObject> leaderboardRS;
  Ref<ui::Button> exportButton;
  /// The export mail's recipient and its send button.
  Ref<ui::InputField> EmailRecever;
  Ref<ui::Button> sendButton;
  /// Shown while a mail is under way: `sendingMessage`, "{0}" standing for the recipient.
  Ref<ui::Text> sendingText;
  TranslatedText sendingMessage;
  /// The mail server the export goes through and how the connection is encrypted, for staff to check.
  Ref<ui::Text> serverText;
  /// The form for trying mail settings by hand (`Example`), shown over the view.
  Ref<GameObject> mailTest;
  AudioClipRef selectSound;
  AudioClipRef backSound;
  /// Export done (its text "Path" shows where), confirm reset-all, confirm delete.
  AssetRef<Prefab> popUpExport;
  AssetRef<Prefab> popUpDeleteAll;
  AssetRef<Prefab> popUpDelete;
  /// Mail failed (its text "Reason" says why), mail sent (its text "Mail" shows the recipient).
  AssetRef<Prefab> popUpMailFail;
  AssetRef<Prefab> popUpMailSucces;

  std::vector<LevelInfo> levelList;
  std::string currentLevelName;
  std::string CSVLocation;
  std::string fileName;
  /// The row awaiting a delete confirmation.
  Ref<GameObject> deleteEntry;

  template <class V>
  void Fields(V& v) {
    v("levelSelector", levelSelector);
    v("leaderboardSA", leaderboardSA);
    v("leaderboardListSA", leaderboardListSA);
    v("leaderboardRS", leaderboardRS);
    v("exportButton", exportButton);
    v("EmailRecever", EmailRecever);
    v("sendButton", sendButton);
    v("sendingText", sendingText);
    v("sendingMessage", sendingMessage);
    v("serverText", serverText);
    v("mailTest", mailTest);
    v("selectSound", selectSound);
    v("backSound", backSound);
    v("popUpExport", popUpExport);
    v("popUpDeleteAll", popUpDeleteAll);
    v("popUpDelete", popUpDelete);
    v("popUpMailFail", popUpMailFail);
    v("popUpMailSucces", popUpMailSucces);
  }

  /// Labels the level toggles (in French, whatever the language shown), switches the first on and binds the rows'
  /// delete buttons.
  void Start() override;
  /// Each time it shows: the current level's board, up to date.
  void OnEnable() override;

  void OnLevelTogglePress(GameObject& toggle);
  void OnDeleteEntryButtonPress(GameObject& row);
  void OnExportButtonPress();
  void OnResetLeaderBoard();
  /// Writes a fresh export and mails it to the recipient typed, through the kiosk's mail settings. A recipient
  /// that is not an e-mail address, settings that cannot be used or an export that cannot be written end at once
  /// with the failure pop-up; nothing is sent then.
  void OnSendButtonPress();
  /// How the send ended: the failure pop-up with the reason, or the success pop-up with the recipient; the send
  /// button is on again. The export file stays in the data folder either way.
  void SendCompletedCallback(SmtpClient* sender, const AsyncCompletedResult& result);
  /// Shows the form for trying mail settings by hand.
  void OnMailTestButtonPress();
  /// A mail is under way.
  [[nodiscard]] bool sending() const { return sending_; }
  /// Fills the rows with the level's ten best; a level without a board leaves them as they are.
  void LoadLeaderBoard(const std::string& levelName);
  /// Removes the entry of `deleteEntry` from the current level's board and saves it.
  void DeleteEntry();
  /// Empties and saves every level's board.
  void ResetAllLeaderBoard();
  /// Writes the export file; its path, or empty (logged) when it could not be written.
  std::string GenerateCSVFile();
  /// The stand's data folder + "/" + a fresh file name.
  std::string getPath();

 protected:
  void DeclareMessages() override;

 private:
  /// Shows the failure pop-up with `reason`, logs it, and lets staff send again.
  void MailFailed(const std::string& reason);
  void ShowServer();
  bool started_ = false;
  bool sending_ = false;
  std::string recipient_;
};

}  // namespace dw
