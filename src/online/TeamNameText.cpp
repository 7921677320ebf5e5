#include "TeamNameText.hpp"

#include <cctype>
#include <cstdint>
#include <optional>

namespace dw {
namespace {

void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

/// `digits` hexadecimal digits at `at`, or nothing when they are not all there.
std::optional<uint32_t> Hex(std::string_view text, std::size_t at, std::size_t digits) {
  if (at + digits > text.size()) return std::nullopt;
  uint32_t value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!std::isxdigit(c)) return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
  }
  return value;
}

/// Resolves the escape whose backslash is at `at`; returns how many bytes it took, 0 when it is not one.
std::size_t Resolve(std::string_view text, std::size_t at, std::string& out) {
  if (at + 1 >= text.size()) return 0;
  const char c = text[at + 1];
  switch (c) {
    case 'n': out.push_back('\n'); return 2;
    case 't': out.push_back('\t'); return 2;
    case 'r': out.push_back('\r'); return 2;
    case 'f': out.push_back('\f'); return 2;
    case 'v': out.push_back('\v'); return 2;
    case 'a': out.push_back('\a'); return 2;
    case 'e': out.push_back('\x1B'); return 2;
    case 'x':
      if (auto code = Hex(text, at + 2, 2)) {
        AppendUtf8(out, *code);
        return 4;
      }
      return 0;
    case 'u': {
      auto code = Hex(text, at + 2, 4);
      if (!code) return 0;
      if (*code >= 0xD800 && *code <= 0xDBFF && text.substr(at + 6, 2) == "\\u") {
        if (auto low = Hex(text, at + 8, 4); low && *low >= 0xDC00 && *low <= 0xDFFF) {
          AppendUtf8(out, 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00));
          return 12;
        }
      }
      if (*code >= 0xD800 && *code <= 0xDFFF) return 0;  // half a pair is not a character
      AppendUtf8(out, *code);
      return 6;
    }
    default: break;
  }
  if (c == '0') {
    // Octal: "\0" and up to two more octal digits.
    uint32_t code = 0;
    std::size_t length = 1;
    while (length <= 3 && at + length < text.size() && text[at + length] >= '0' && text[at + length] <= '7') {
      code = code * 8 + static_cast<uint32_t>(text[at + length] - '0');
      ++length;
    }
    AppendUtf8(out, code);
    return length;
  }
  // An escaped mark stands for itself ("\\", "\.", "\ "); a letter or digit without a meaning is kept.
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x80 && !std::isalnum(byte) && c != '_') {
    out.push_back(c);
    return 2;
  }
  return 0;
}

}  // namespace

std::string UnescapeTeamName(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    if (name[i] == '\\') {
      if (const std::size_t used = Resolve(name, i, out)) {
        i += used;
        continue;
      }
    }
    out.push_back(name[i]);
    ++i;
  }
  return out;
}

}  // namespace dw
