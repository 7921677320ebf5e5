/*
 * Builds the result in one pass over the bytes; UTF-8 text stays intact because multi-byte
 * characters never contain the bracket bytes.
 */
#include "BracketColorTag.hpp"

namespace dw {

std::string ReplaceBracketByColorTag(std::string_view text) {
  static constexpr std::string_view kOpen = "<color=red>";
  static constexpr std::string_view kClose = "</color>";
  std::string out;
  out.reserve(text.size() + 16);
  for (const char c : text) {
    if (c == '[')
      out += kOpen;
    else if (c == ']')
      out += kClose;
    else
      out += c;
  }
  return out;
}

}  // namespace dw
