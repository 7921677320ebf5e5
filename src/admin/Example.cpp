/*
 * Sends a mail with settings typed by hand and writes the outcome under the form. Start fills the
 * inputs from the preferences and OnDestroy stores them back, both going through Remembered so
 * that keys and fields stay paired. In between, sendEmail copies the form into the shared settings
 * of SimpleEmailSender and holds sending_ until SendCompletedCallback clears it.
 */
#include "Example.hpp"

#include "AdminPanelInfo.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/Preferences.hpp"

namespace dw {
namespace {

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string TextOf(const Ref<ui::InputField>& field) { return field ? field->text() : std::string(); }

}  // namespace

void Example::DeclareMessages() {
  DefineMessage("sendEmail", &Example::sendEmail);
  DefineMessage("Close", &Example::Close);
}

ui::InputField* Example::Remembered(std::size_t index) const {
  // Must keep the order and length of kKeys: index 2 is UserName in both. The password field is
  // absent from both lists, which is what keeps it out of the preferences.
  const Ref<ui::InputField>* fields[] = {&SMTPClient, &SMTPPort, &UserName, &To, &Subject, &Body, &AttachFile};
  return fields[index]->Get();
}

void Example::Start() {
  started_ = true;
  const Preferences* preferences = Services::Find<Preferences>();
  for (std::size_t i = 0; i < std::size(kKeys); ++i)
    if (ui::InputField* field = Remembered(i))
      field->SetTextQuietly(preferences ? preferences->GetString(kKeys[i]) : std::string());
  Show({});
}

void Example::OnDestroy() {
  Preferences* preferences = Services::Find<Preferences>();
  // Without a Start the inputs were never filled from the preferences, and storing them would
  // overwrite what was remembered.
  if (!started_ || !preferences) return;
  for (std::size_t i = 0; i < std::size(kKeys); ++i)
    if (const ui::InputField* field = Remembered(i)) preferences->SetString(kKeys[i], field->text());
  preferences->Save();
}

void Example::Show(const std::string& result) {
  if (ui::Text* label = resultText.Get()) label->text = result;
}

void Example::sendEmail() {
  if (sending_) return;
  const std::string port = Trimmed(TextOf(SMTPPort));
  // At most five digits, so std::stoi cannot overflow; anything else becomes 0 and is refused by
  // the range test.
  const bool digits = !port.empty() && port.size() <= 5 && port.find_first_not_of("0123456789") == std::string::npos;
  const int number = digits ? std::stoi(port) : 0;
  if (number < 1 || number > 65535) {
    const std::string error = "the port '" + port + "' is not a whole number from 1 to 65535";
    Log::Warning("Email not sent: ", error);
    Show("Email not sent: " + error);
    return;
  }
  EmailSettings& settings = SimpleEmailSender::emailSettings;
  settings.STMPClient = Trimmed(TextOf(SMTPClient));
  settings.SMTPPort = number;
  settings.UserName = Trimmed(TextOf(UserName));
  settings.UserPass = Trimmed(TextOf(UserPass));
  std::string unused;
  // The form has no security input, so an empty setting lets the port decide: 465 means TLS from
  // the first byte, any other STARTTLS.
  SimpleEmailSender::SecurityFor({}, number, settings.security, unused);
  // A private server's authority is the deployment's, as for the export mail.
  settings.caFile = Trimmed(AdminPanelInfo::Load().smtpCaFile);
  sending_ = true;
  if (ui::Button* button = sendButton.Get()) button->interactable = false;
  Show("SimpleEmail: Sending Email.");
  // The form may be destroyed before the send ends; the callback then finds an empty Ref and does
  // nothing.
  const Ref<Example> self(*this);
  SimpleEmailSender::Send(TextOf(To), TextOf(Subject), TextOf(Body), TextOf(AttachFile),
                          [self](SmtpClient* sender, const AsyncCompletedResult& result) {
                            if (Example* form = self.Get()) form->SendCompletedCallback(sender, result);
                          });
}

void Example::SendCompletedCallback(SmtpClient* /*sender*/, const AsyncCompletedResult& result) {
  // Cleared on either outcome, so another try can follow at once.
  sending_ = false;
  if (ui::Button* button = sendButton.Get()) button->interactable = true;
  if (result.failed()) {
    Log::Warning("Email not sent: ", result.error);
    Show("Email not sent: " + result.error);
  } else {
    Log::Info("Email successfully sent.");
    Show("Email successfully sent.");
  }
}

void Example::Close() { gameObject().SetActive(false); }

}  // namespace dw
