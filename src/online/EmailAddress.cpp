#include "EmailAddress.hpp"

#include <cctype>
#include <string>

namespace dw {

namespace {

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool IsLocalCharacter(char c) { return IsAlnum(c) || std::string_view("!#$%&'*+/=?^_`{|}~-").find(c) != std::string_view::npos; }

/// Whether `text` is at least `minimumWords` dot-separated words, each of which `word` accepts.
template <class Word>
bool DotSeparated(std::string_view text, std::size_t minimumWords, Word word) {
  std::size_t words = 0;
  while (true) {
    const std::size_t dot = text.find('.');
    if (!word(text.substr(0, dot))) return false;
    ++words;
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return words >= minimumWords;
}

}  // namespace

bool IsValidEmailAddress(std::string_view text) {
  // 254 is the longest address mail allows.
  if (text.empty() || text.size() > 254) return false;
  const std::size_t at = text.find('@');
  if (at == std::string_view::npos) return false;
  const std::string_view local = text.substr(0, at);
  const std::string_view domain = text.substr(at + 1);
  const bool localOk = DotSeparated(local, 1, [](std::string_view word) {
    if (word.empty()) return false;
    for (char c : word)
      if (!IsLocalCharacter(c)) return false;
    return true;
  });
  // At least a name and a top-level label; a label starts and ends with a letter or digit, hyphens inside.
  const bool domainOk = DotSeparated(domain, 2, [](std::string_view label) {
    if (label.empty() || !IsAlnum(label.front()) || !IsAlnum(label.back())) return false;
    for (char c : label)
      if (!IsAlnum(c) && c != '-') return false;
    return true;
  });
  return localOk && domainOk;
}

}  // namespace dw
