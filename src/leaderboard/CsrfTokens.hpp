#pragma once
#include <string>

namespace leaderboard {

/// CSRF tokens for the submission form: a random value with its HMAC-SHA256 under the service's key. The token
/// travels as the "csrftoken" cookie and comes back in the "X-CSRFToken" header; a submission passes only when
/// both are present, equal and signed by this key, so a page of another site can neither read nor forge one,
/// and instances sharing the key accept each other's tokens.
class CsrfTokens {
 public:
  /// An empty key makes a random one (tokens then hold for this process only).
  explicit CsrfTokens(const std::string& key);

  [[nodiscard]] std::string Issue() const;
  /// Whether the cookie's token and the header's are the same valid token (compared in constant time).
  [[nodiscard]] bool Accepts(const std::string& cookieToken, const std::string& headerToken) const;

 private:
  [[nodiscard]] std::string Sign(const std::string& value) const;
  std::string key_;
};

/// The value of cookie `name` in a request's "Cookie" header ("a=1; b=2"), empty when absent.
[[nodiscard]] std::string RequestCookie(const std::string& header, const std::string& name);

}  // namespace leaderboard
