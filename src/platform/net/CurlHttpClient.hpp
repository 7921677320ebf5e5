#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "HttpClient.hpp"
#include "platform/engine/Engine.hpp"

namespace dw {

/// The desktop's HTTP client on libcurl's multi interface, polled once per frame on the main thread before
/// Update, so that routines waiting on a request resume in that frame's routine pass. Certificates are always
/// verified (against the system's authorities, or a CA file for a private service); plain HTTP is allowed
/// only to this machine; redirects are not followed. The requests of one client share their cookies.
class CurlHttpClient final : public HttpClient, public EngineModule {
 public:
  struct Options {
    /// A PEM file of the authorities to trust instead of the system's; empty for the system's.
    std::string caFile;
    std::chrono::milliseconds connectTimeout{10000};
    /// For the whole request, reply included.
    std::chrono::milliseconds timeout{30000};
    /// A longer reply is cut off and reported as a failure.
    std::size_t maxReplyBytes = 4u << 20;
  };

  explicit CurlHttpClient(Options options);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;

  std::shared_ptr<HttpExchange> Send(HttpRequest request) override;
  /// Moves the transfers on, completes the finished ones and drops the abandoned ones.
  void Poll();
  /// Transfers still open (abandoned ones count until the next poll).
  [[nodiscard]] std::size_t openTransfers() const { return transfers_.size(); }

  void PollInput() override { Poll(); }

 private:
  struct Transfer;
  void Close(Transfer& transfer);

  Options options_;
  void* multi_ = nullptr;
  void* cookies_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<std::pair<std::shared_ptr<HttpExchange>, HttpResponse>> refused_;
};

/// Whether a URL names this machine (localhost, 127.0.0.0/8, ::1): the only place plain HTTP may go.
[[nodiscard]] bool IsLoopbackUrl(const std::string& url);

}  // namespace dw
