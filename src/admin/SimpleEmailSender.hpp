#pragma once
#include <functional>
#include <string>

#include "platform/net/SmtpClient.hpp"

namespace dw {

/// The mail server and account of the next send. Callers fill it before each send.
struct EmailSettings {
  std::string STMPClient;
  int SMTPPort = 0;
  /// The account's name, also the sender address.
  std::string UserName;
  /// Never logged, never shown.
  std::string UserPass;
  SmtpSecurity security = SmtpSecurity::StartTls;
  /// A PEM file of the authorities that vouch for a private server; empty for the system's.
  std::string caFile;
};

/// How a send ended, as its completion hears it.
struct AsyncCompletedResult {
  /// The send never started.
  bool cancelled = false;
  /// Why it failed; empty when the mail was sent.
  std::string error;
  [[nodiscard]] bool failed() const { return cancelled || !error.empty(); }
};

/// Sends one e-mail with an optional file attached, through the platform's mail client, and reports how it ended
/// to a completion on the main thread. The send itself runs away from the frame loop.
class SimpleEmailSender {
 public:
  /// `sender` is the mail client that sent (null when the send never reached one).
  using SendCompletedHandler = std::function<void(SmtpClient* sender, const AsyncCompletedResult& result)>;

  static EmailSettings emailSettings;

  /// Sends from `emailSettings.UserName` to `to`. An `attachFile` that names no existing file is left out (and
  /// logged); the mail goes without it. Returns at once; `callback` runs when the send has ended, at once when it
  /// cannot start here (no mail client on this platform).
  static void Send(const std::string& to, const std::string& subject, const std::string& body,
                   const std::string& attachFile, SendCompletedHandler callback);
  /// The connection's encryption a security setting names ("starttls", "tls"; empty: by the port); false, with
  /// the reason in `error`, for anything else.
  static bool SecurityFor(const std::string& setting, int port, SmtpSecurity& security, std::string& error);
};

}  // namespace dw
