#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "SmtpClient.hpp"
#include "platform/engine/Engine.hpp"

namespace dw {

/// The desktop's mail client on libcurl's SMTP: each send runs on a worker thread of its own, and its
/// completion is handed back on the main thread at the next poll (once per frame, before Update). TLS is
/// always required (STARTTLS or TLS from the start) with the server's certificate verified, before the login;
/// the attachment goes as a base64 MIME part.
class CurlSmtpClient final : public SmtpClient, public EngineModule {
 public:
  struct Options {
    std::chrono::milliseconds connectTimeout{10000};
    /// For the whole send: a server that stops answering is given up after this.
    std::chrono::milliseconds timeout{60000};
  };

  explicit CurlSmtpClient(Options options);
  /// Stops the sends still under way (their completions are not called) and waits for their threads.
  ~CurlSmtpClient() override;
  CurlSmtpClient(const CurlSmtpClient&) = delete;

  void Send(SmtpAccount account, MailMessage message, Completion done) override;
  /// Calls the completions of the sends that have ended.
  void Poll();
  /// Sends not completed yet.
  [[nodiscard]] std::size_t sendsUnderWay() const { return jobs_.size(); }

  void PollInput() override { Poll(); }

 private:
  struct Job;
  Options options_;
  std::atomic<bool> stopping_{false};
  std::vector<std::unique_ptr<Job>> jobs_;
};

}  // namespace dw
