/*
 * Screens a mail address by length, by the place of its last @ and then byte by byte.
 */
#include "SmtpClient.hpp"

namespace dw {

bool IsPlainMailAddress(const std::string& address) {
  if (address.empty() || address.size() > 254) return false;
  const std::size_t at = address.rfind('@');
  if (at == 0 || at == std::string::npos || at + 1 == address.size()) return false;
  for (const char c : address) {
    // Unsigned, because a negative char would count as a control character below.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7f) return false;
    if (c == '<' || c == '>' || c == ',' || c == ';' || c == '"' || c == '(' || c == ')' || c == '\\') return false;
  }
  return true;
}

}  // namespace dw
