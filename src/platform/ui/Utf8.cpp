/*
 * Reads and writes UTF-8, treating damaged input as data rather than an error. Decode is the base:
 * Next, Count, OffsetOf, Valid and Sanitize advance by the length it reports, and since that is at
 * least 1 their loops end on any input. A broken byte counts as one code point.
 */
#include "platform/ui/Utf8.hpp"

namespace dw::ui::utf8 {
namespace {
constexpr char32_t kReplacement = 0xFFFD;
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// The full length is reported only on success, so after a failure the caller moves on by one byte:
// E2 82 41 reads as two replacements and then A.
char32_t Decode(std::string_view s, std::size_t pos, std::size_t& length) {
  length = 1;
  if (pos >= s.size()) return 0;
  const auto c0 = static_cast<unsigned char>(s[pos]);
  if (c0 < 0x80) return c0;
  std::size_t n = 0;
  char32_t cp = 0;
  // The smallest value that needs this many bytes: C0 80 decodes to 0, below 0x80, and is refused.
  char32_t minimum = 0;
  if ((c0 & 0xE0) == 0xC0) {
    n = 2, cp = c0 & 0x1F, minimum = 0x80;
  } else if ((c0 & 0xF0) == 0xE0) {
    n = 3, cp = c0 & 0x0F, minimum = 0x800;
  } else if ((c0 & 0xF8) == 0xF0) {
    n = 4, cp = c0 & 0x07, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  if (pos + n > s.size()) return kReplacement;
  for (std::size_t i = 1; i < n; ++i) {
    const auto c = static_cast<unsigned char>(s[pos + i]);
    if (!Continuation(c)) return kReplacement;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode's range are broken text too.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  length = n;
  return cp;
}

// Past ASCII, the high bits go in the lead byte and six bits in each further one: U+00E9 becomes
// C3 A9. Expects a valid code point, such as Decode returns.
void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::size_t Next(std::string_view s, std::size_t pos) {
  if (pos >= s.size()) return s.size();
  std::size_t length = 1;
  Decode(s, pos, length);
  return pos + length;
}

std::size_t Previous(std::string_view s, std::size_t pos) {
  if (pos == 0) return 0;
  if (pos > s.size()) pos = s.size();
  std::size_t p = pos - 1;
  // Step back over continuation bytes, at most three, to the start of the sequence.
  for (int i = 0; i < 3 && p > 0 && Continuation(static_cast<unsigned char>(s[p])); ++i) --p;
  // The candidate counts only if the sequence there ends exactly at `pos`. After 61 A9 the stray
  // A9 fails this, so the step is one byte.
  return Next(s, p) == pos ? p : pos - 1;
}

std::size_t Count(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t p = 0; p < s.size(); p = Next(s, p)) ++n;
  return n;
}

std::size_t OffsetOf(std::string_view s, std::size_t index) {
  std::size_t p = 0;
  for (std::size_t i = 0; i < index && p < s.size(); ++i) p = Next(s, p);
  return p;
}

bool Valid(std::string_view s) {
  for (std::size_t p = 0; p < s.size();) {
    std::size_t length = 1;
    // A real U+FFFD in the text also decodes to the replacement, but with length 3 where broken
    // bytes give 1.
    if (Decode(s, p, length) == kReplacement && !(length == 3 && s.substr(p, 3) == "\xEF\xBF\xBD")) return false;
    p += length;
  }
  return true;
}

std::string Sanitize(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t p = 0; p < s.size();) {
    std::size_t length = 1;
    // A broken byte grows to three here, so the result can outgrow the reserved size.
    Append(out, Decode(s, p, length));
    p += length;
  }
  return out;
}

}  // namespace dw::ui::utf8
