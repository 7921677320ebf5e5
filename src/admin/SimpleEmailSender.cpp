/*
 * Builds a mail and an account from the shared emailSettings and hands both to the platform's
 * SmtpClient service. The settings are read while Send runs, so they must be filled before the
 * call; the account and message are separate objects that later changes to the settings do not
 * reach. Failures are logged and also passed to the callback, if there is one. SecurityFor stands
 * apart: it turns a setting's text into a value and leaves storing it to the caller.
 */
#include "SimpleEmailSender.hpp"

#include <filesystem>
#include <system_error>

#include "platform/engine/Log.hpp"

namespace dw {

EmailSettings SimpleEmailSender::emailSettings;

// The match is exact, so "TLS" in capitals is refused, and security is left untouched on refusal.
// With an empty setting, port 465 gives ImplicitTls and any other, such as 587, gives StartTls.
bool SimpleEmailSender::SecurityFor(const std::string& setting, int port, SmtpSecurity& security, std::string& error) {
  if (setting.empty()) {
    security = port == 465 ? SmtpSecurity::ImplicitTls : SmtpSecurity::StartTls;
  } else if (setting == "starttls") {
    security = SmtpSecurity::StartTls;
  } else if (setting == "tls") {
    security = SmtpSecurity::ImplicitTls;
  } else {
    error = "the mail security setting '" + setting + "' is neither \"starttls\" nor \"tls\" (mail never goes " +
            "unencrypted)";
    return false;
  }
  return true;
}

void SimpleEmailSender::Send(const std::string& to, const std::string& subject, const std::string& body,
                             const std::string& attachFile, SendCompletedHandler callback) {
  SmtpClient* client = Services::Find<SmtpClient>();
  if (!client) {
    const std::string error = "this edition has no mail client";
    Log::Warning("SimpleEmail: ", error);
    // The callback runs inside Send here, so a caller must be ready for it before Send returns.
    if (callback) callback(nullptr, {true, error});
    return;
  }
  MailMessage message;
  message.from = emailSettings.UserName;
  message.to = to;
  message.subject = subject;
  message.body = body;
  if (!attachFile.empty()) {
    // With an error code the check does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(attachFile, ec)) {
      message.attachment = attachFile;
      message.attachmentType = std::filesystem::path(attachFile).extension() == ".csv" ? "text/csv; charset=utf-8"
                                                                                       : "application/octet-stream";
    } else {
      Log::Warning("SimpleEmail: the attachment ", attachFile, " does not exist; the mail goes without it");
    }
  }
  SmtpAccount account{emailSettings.STMPClient, emailSettings.SMTPPort, emailSettings.security,
                      emailSettings.UserName,   emailSettings.UserPass, emailSettings.caFile};
  Log::Info("SimpleEmail: Sending Email.");
  client->Send(std::move(account), std::move(message), [client, callback](const MailOutcome& outcome) {
    if (!outcome.sent) Log::Warning("SimpleEmail: ", outcome.error);
    // The error is blanked for a sent mail because failed() treats any text there as a failure.
    if (callback) callback(client, {outcome.cancelled, outcome.sent ? std::string() : outcome.error});
  });
}

}  // namespace dw
