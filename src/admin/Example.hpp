#pragma once
#include "SimpleEmailSender.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// The staff's form for trying mail settings by hand, over the admin view: server, port, account and password,
/// recipient, subject, body and a file to attach; one send at a time, its outcome written under the form. What
/// was typed, the password apart, is remembered in the preferences when the game closes.
class Example : public Behaviour {
 public:
  DASHWELL_COMPONENT(Example)
  DASHWELL_FIELD_REFS

  Ref<ui::InputField> SMTPClient;
  Ref<ui::InputField> SMTPPort;
  Ref<ui::InputField> UserName;
  /// Never stored, never logged.
  Ref<ui::InputField> UserPass;
  Ref<ui::InputField> To;
  Ref<ui::InputField> Subject;
  Ref<ui::InputField> Body;
  Ref<ui::InputField> AttachFile;
  Ref<ui::Text> resultText;
  /// Off while a mail is under way.
  Ref<ui::Button> sendButton;

  template <class V>
  void Fields(V& v) {
    v("SMTPClient", SMTPClient);
    v("SMTPPort", SMTPPort);
    v("UserName", UserName);
    v("UserPass", UserPass);
    v("To", To);
    v("Subject", Subject);
    v("Body", Body);
    v("AttachFile", AttachFile);
    v("resultText", resultText);
    v("sendButton", sendButton);
  }

  /// The preferences keys of the remembered inputs.
  static constexpr const char* kKeys[] = {"SMTPClient", "SMTPPort", "UserName", "To", "Subject", "Body", "AttachFile"};

  /// Fills the inputs (but the password) from the preferences.
  void Start() override;
  /// The game closing (or the menu going away): what was typed is stored, if the form was ever shown.
  void OnDestroy() override;
  /// Sends with what the form holds. A port that is not a whole number from 1 to 65535 sends nothing and says so.
  void sendEmail();
  void SendCompletedCallback(SmtpClient* sender, const AsyncCompletedResult& result);
  /// Hides the form.
  void Close();
  [[nodiscard]] bool sending() const { return sending_; }

 protected:
  void DeclareMessages() override;

 private:
  [[nodiscard]] ui::InputField* Remembered(std::size_t index) const;
  void Show(const std::string& result);
  bool started_ = false;
  bool sending_ = false;
};

}  // namespace dw
