#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/Services.hpp"

namespace dw {

/// How the connection to a mail server is encrypted. There is no plain form: the account's password only ever
/// travels inside TLS.
enum class SmtpSecurity {
  /// A plain connection upgraded with STARTTLS before anything else is said (port 587); a server that does not
  /// offer the upgrade is refused.
  StartTls,
  /// TLS from the first byte (port 465).
  ImplicitTls,
};

/// The mail server and the account that sends through it.
struct SmtpAccount {
  std::string host;
  int port = 0;
  SmtpSecurity security = SmtpSecurity::StartTls;
  std::string userName;
  /// Never logged, never put into an error text.
  std::string password;
  /// A PEM file of the authorities to trust instead of the system's (a private server); empty for the system's.
  std::string caFile;
};

/// One plain-text e-mail with at most one attached file.
struct MailMessage {
  std::string from;
  std::string to;
  std::string subject;
  std::string body;
  /// The file to attach, read when the mail is sent; empty for none.
  std::filesystem::path attachment;
  /// The attachment's media type.
  std::string attachmentType = "application/octet-stream";
};

/// How a send ended.
struct MailOutcome {
  bool sent = false;
  /// The send never started (a setting or address that cannot be used, the game shutting down).
  bool cancelled = false;
  /// What went wrong, in words staff can act on; empty when sent.
  std::string error;
};

/// The game's mail client: a small interface, so that a platform without one (the browser) simply provides none.
/// A send runs away from the frame loop; its completion runs on the main thread, during a frame, never inside
/// Send. A client provides itself as a service while it lives.
class SmtpClient {
  // First, so it is provided for the whole life of the client.
  ProvidedService<SmtpClient> provided_{*this};

 public:
  using Completion = std::function<void(const MailOutcome&)>;
  virtual ~SmtpClient() = default;
  /// Starts sending `message` through `account`. A send the client refuses (no server set, an address that
  /// could smuggle commands) still completes, at the next poll, with the reason.
  virtual void Send(SmtpAccount account, MailMessage message, Completion done) = 0;
};

/// Whether `address` can go into a mail command and header as it is: one address, no spaces, no control
/// characters, no angle brackets or commas that would make it two.
[[nodiscard]] bool IsPlainMailAddress(const std::string& address);

}  // namespace dw
