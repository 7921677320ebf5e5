/*
 * Issues and checks tokens made of a random value, a dot and that value's signature, both in hex.
 * No token is stored: Issue signs a fresh value, and Accepts signs the received value again and
 * compares, so validity rests on key_ alone. RequestCookie extracts the cookie's copy from the raw
 * header beforehand.
 */
#include "CsrfTokens.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace leaderboard {
namespace {

constexpr std::size_t kRandomBytes = 18;

std::string Hex(const unsigned char* bytes, std::size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    // High half first: the byte 0x3a becomes "3a".
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 15]);
  }
  return text;
}

std::string RandomHex(std::size_t count) {
  unsigned char bytes[64];
  if (count > sizeof bytes || RAND_bytes(bytes, static_cast<int>(count)) != 1)
    throw std::runtime_error("no random bytes for a CSRF token");
  return Hex(bytes, count);
}

bool SameText(const std::string& a, const std::string& b) {
  // CRYPTO_memcmp reads the same count from both buffers, so the sizes must be found equal first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

CsrfTokens::CsrfTokens(const std::string& key) : key_(key.empty() ? RandomHex(32) : key) {}

std::string CsrfTokens::Sign(const std::string& value) const {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), reinterpret_cast<const unsigned char*>(value.data()),
       value.size(), digest, &length);
  return Hex(digest, length);
}

std::string CsrfTokens::Issue() const {
  const std::string value = RandomHex(kRandomBytes);
  return value + "." + Sign(value);
}

bool CsrfTokens::Accepts(const std::string& cookieToken, const std::string& headerToken) const {
  if (cookieToken.empty() || !SameText(cookieToken, headerToken)) return false;
  const std::size_t dot = cookieToken.find('.');
  // 18 random bytes make 36 hex digits, so the dot must be at index 36; a token without a dot
  // yields npos and is refused here too.
  if (dot != kRandomBytes * 2) return false;
  return SameText(cookieToken.substr(dot + 1), Sign(cookieToken.substr(0, dot)));
}

std::string RequestCookie(const std::string& header, const std::string& name) {
  std::size_t start = 0;
  while (start < header.size()) {
    std::size_t end = header.find(';', start);
    if (end == std::string::npos) end = header.size();
    std::size_t first = header.find_first_not_of(' ', start);
    // A blank piece, as in "a=1; ;b=2", has its first non-space at or past `end` and is skipped.
    if (first < end) {
      const std::size_t equals = header.find('=', first);
      if (equals < end && header.compare(first, equals - first, name) == 0)
        return header.substr(equals + 1, end - equals - 1);
    }
    start = end + 1;
  }
  return {};
}

}  // namespace leaderboard
