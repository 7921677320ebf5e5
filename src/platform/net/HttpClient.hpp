#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Services.hpp"

namespace dw {

/// One text section of a multipart form.
struct FormField {
  std::string name;
  std::string value;
};

/// A request to send: method, absolute URL, extra headers, and a multipart form body when `form` is not empty.
struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<FormField> form;
};

/// What came back: a reply with its status, headers and body, or the network-level failure.
struct HttpResponse {
  /// A reply arrived (whatever its status); false when the request failed before one did.
  bool replied = false;
  long status = 0;
  std::string body;
  /// The final reply's headers, in order, names as the server wrote them.
  std::vector<std::pair<std::string, std::string>> headers;
  /// Why no reply arrived; empty when one did.
  std::string error;
  /// No reply because the device has no way to the service's host (its name cannot be resolved: no network,
  /// no internet), rather than a service that is down or did not answer.
  bool offline = false;

  /// The first header of that name (case-insensitive), empty when there is none.
  [[nodiscard]] std::string Header(std::string_view name) const;
};

/// One request in flight. Its holder keeps it going; once the last holder lets go, the client abandons the
/// transfer at its next poll. It completes on the main thread, during a frame, never inside Send.
class HttpExchange {
 public:
  [[nodiscard]] bool done() const { return done_; }
  /// The outcome; read it once done().
  [[nodiscard]] const HttpResponse& response() const { return response_; }
  /// For backends: records the outcome.
  void Finish(HttpResponse response) {
    response_ = std::move(response);
    done_ = true;
  }

 private:
  HttpResponse response_;
  bool done_ = false;
};

/// The game's HTTP client: a small interface so that each platform gives its own transfer (libcurl on the
/// desktop, the browser's fetch in the web build). Everything runs on the main thread: requests are started
/// by game code and complete while the engine runs its frames; nothing blocks a frame. A client provides
/// itself as a service while it lives.
class HttpClient {
  // First, so it is provided for the whole life of the client.
  ProvidedService<HttpClient> provided_{*this};

 public:
  virtual ~HttpClient() = default;
  /// Starts a request. A request the client refuses (a malformed URL, plain HTTP to another machine) still
  /// returns an exchange, which completes at the next poll with the reason.
  [[nodiscard]] virtual std::shared_ptr<HttpExchange> Send(HttpRequest request) = 0;
};

}  // namespace dw
