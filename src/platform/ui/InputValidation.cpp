/*
 * Decides which characters a field takes and filters whole strings by the same test. FilterText
 * rebuilds its input through AcceptsCharacter, passing the text kept so far and its end as the
 * position, so each character is judged against what was accepted before it. Nothing is stored
 * between calls.
 */
#include "platform/ui/InputValidation.hpp"

#include "platform/ui/Utf8.hpp"

namespace dw::ui {
namespace {

bool Digit(char32_t c) { return c >= '0' && c <= '9'; }
bool Letter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Printable(char32_t c) { return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0) && c != 0xFFFD; }

constexpr std::string_view kEmailSpecials = "!#$%&'*+-/=?^_`{|}~";

}  // namespace

bool IsMasked(ContentType type) { return type == ContentType::Password || type == ContentType::Pin; }

bool AcceptsCharacter(ContentType type, std::string_view text, std::size_t pos, char32_t cp) {
  switch (type) {
    case ContentType::Standard:
    case ContentType::Password: return Printable(cp);
    case ContentType::Pin: return Digit(cp);
    case ContentType::Alphanumeric: return Letter(cp) || Digit(cp);
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber: {
      // Nothing may go in front of a leading minus: with "-5", a digit at byte 0 is refused and
      // one at byte 1 is accepted.
      if (Digit(cp)) return !(pos == 0 && !text.empty() && text.front() == '-');
      if (cp == '-') return pos == 0 && (text.empty() || text.front() != '-');
      if (type == ContentType::DecimalNumber && (cp == '.' || cp == ','))
        return text.find('.') == std::string_view::npos && text.find(',') == std::string_view::npos &&
               !(pos == 0 && !text.empty() && text.front() == '-');
      return false;
    }
    case ContentType::EmailAddress: {
      if (Letter(cp) || Digit(cp)) return true;
      if (cp == '@') return text.find('@') == std::string_view::npos;
      // The range check comes before the cast, which would otherwise narrow U+0121 to 0x21 and
      // match it as an exclamation mark.
      if (cp < 0x80 && kEmailSpecials.find(static_cast<char>(cp)) != std::string_view::npos) return true;
      if (cp == '.') {
        const bool dotBefore = pos > 0 && text[pos - 1] == '.';
        const bool dotAfter = pos < text.size() && text[pos] == '.';
        return !dotBefore && !dotAfter;
      }
      return false;
    }
  }
  return false;
}

std::string FilterText(ContentType type, std::string_view text, int limit) {
  std::string out;
  out.reserve(text.size());
  std::size_t count = 0;
  for (std::size_t p = 0; p < text.size();) {
    std::size_t length = 1;
    const char32_t cp = utf8::Decode(text, p, length);
    p += length;
    // Refused characters do not count towards the limit: "a1b2" as a Pin with limit 2 gives "12".
    // Zero or less means no limit.
    if (limit > 0 && count >= static_cast<std::size_t>(limit)) break;
    if (!AcceptsCharacter(type, out, out.size(), cp)) continue;
    utf8::Append(out, cp);
    ++count;
  }
  return out;
}

}  // namespace dw::ui
