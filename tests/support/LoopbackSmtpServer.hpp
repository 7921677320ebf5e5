#pragma once
#include <sys/types.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace dw::test {

/// A real mail server on the loopback, for the tests of the mail client: tests/support/smtp_server.py on
/// Debian's python3-aiosmtpd, in a process of its own, with a self-signed certificate for 127.0.0.1 made by
/// openssl. It keeps what it received (logins tried, mails with their attachments decoded) in its folder; it is
/// stopped and its folder removed with this object.
class LoopbackSmtpServer {
 public:
  struct Setup {
    /// "starttls", "implicit" or "none".
    std::string tls = "starttls";
    /// The account it requires a login of; none when empty.
    std::string user;
    std::string password;
    /// Recipients it refuses.
    std::vector<std::string> refusedRecipients;
    /// Takes connections and never answers.
    bool silent = false;
  };

  explicit LoopbackSmtpServer(const Setup& setup);
  ~LoopbackSmtpServer();
  LoopbackSmtpServer(const LoopbackSmtpServer&) = delete;
  LoopbackSmtpServer& operator=(const LoopbackSmtpServer&) = delete;

  /// Whether it is listening; when not, `problem()` says why (the test should fail with it).
  [[nodiscard]] bool ok() const { return port_ > 0; }
  [[nodiscard]] const std::string& problem() const { return problem_; }
  [[nodiscard]] int port() const { return port_; }
  /// The certificate it presents, to trust as the client's CA file.
  [[nodiscard]] std::string certificate() const { return (folder_ / "certificate.pem").string(); }
  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }

  /// The mails taken so far, in order: each the summary the server wrote ("mailFrom", "rcptTos", "headers",
  /// "parts" with their "type", "filename", "encoding" and decoded "file" or "text", "encrypted").
  [[nodiscard]] std::vector<nlohmann::json> Mails() const;
  /// The mail as it arrived, headers and encoded parts.
  [[nodiscard]] std::string RawMail(std::size_t index) const;
  /// The logins tried so far ("mechanism", "login", "right", "encrypted").
  [[nodiscard]] std::vector<nlohmann::json> Logins() const;
  [[nodiscard]] static std::string ReadFile(const std::filesystem::path& file);

 private:
  std::filesystem::path folder_;
  pid_t pid_ = -1;
  int port_ = -1;
  std::string problem_;
};

}  // namespace dw::test
