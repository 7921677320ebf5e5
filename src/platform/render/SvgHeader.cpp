/*
 * Scans only the start of an SVG text by moving a string_view forward: past the prolog, then
 * attribute by attribute until the root tag closes. The skipping helpers take the view by
 * reference and drop what they consumed, while the number readers work on their own copy of a
 * value. Whatever does not fit the plain pattern ends in an empty optional, not in a guessed size.
 */
#include "platform/render/SvgHeader.hpp"

#include <cctype>
#include <charconv>

namespace dw {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void SkipSpaces(std::string_view& s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
}

// Drops `s` up to and including `end`; false when `end` never comes.
bool SkipPast(std::string_view& s, std::string_view end) {
  const std::size_t at = s.find(end);
  if (at == std::string_view::npos) return false;
  s.remove_prefix(at + end.size());
  return true;
}

// Leaves `s` at the root element's '<', past the XML declaration, comments and a doctype without definitions.
bool SkipProlog(std::string_view& s) {
  // substr shortens the length to what is left, so these prefix tests also hold for very short
  // text.
  if (s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);  // a byte order mark
  for (;;) {
    SkipSpaces(s);
    if (s.substr(0, 2) == "<?") {
      if (!SkipPast(s, "?>")) return false;
    } else if (s.substr(0, 4) == "<!--") {
      if (!SkipPast(s, "-->")) return false;
    } else if (s.substr(0, 9) == "<!DOCTYPE") {
      const std::size_t close = s.find('>');
      // A '[' before the first '>' opens a block of definitions that may hold '>' characters
      // itself, so this '>' could not be trusted as the doctype's end.
      if (close == std::string_view::npos || s.substr(0, close).find('[') != std::string_view::npos) return false;
      s.remove_prefix(close + 1);
    } else {
      return !s.empty() && s.front() == '<';
    }
  }
}

// A plain non-negative decimal number, all of `text`.
std::optional<double> Number(std::string_view text) {
  // from_chars alone would also accept a minus sign, "inf" and "nan", hence the test of the first
  // character.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) return {};
  double value = 0.0;
  // The fixed format takes no exponent: "1e3" stops at the 'e', short of the end, and is refused.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

// A length in pixels: a plain number, "px" allowed, spaces around it.
std::optional<double> PixelLength(std::string_view text) {
  SkipSpaces(text);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // "12px" becomes "12"; a bare "px" is left as it is and fails in Number.
  if (text.size() > 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
  return Number(text);
}

// "min-x min-y width height", separated by spaces or commas: the width and height.
std::optional<SvgSize> ViewBoxSize(std::string_view text) {
  double values[4];
  for (double& value : values) {
    while (!text.empty() && (IsSpace(text.front()) || text.front() == ',')) text.remove_prefix(1);
    std::size_t length = 0;
    while (length < text.size() && !IsSpace(text[length]) && text[length] != ',') ++length;
    std::string_view token = text.substr(0, length);
    // Number refuses signs, so the minus is taken off here: "-10 -10 100 50" gives 100 by 50.
    const bool negative = !token.empty() && token.front() == '-';
    if (negative) token.remove_prefix(1);
    const std::optional<double> number = Number(token);
    if (!number) return {};
    value = negative ? -*number : *number;
    text.remove_prefix(length);
  }
  SkipSpaces(text);
  if (!text.empty()) return {};
  return SvgSize{values[2], values[3]};
}

}  // namespace

std::optional<SvgSize> ReadPlainSvgSize(std::string_view s) {
  // The character after "<svg" is checked so that a longer element name starting the same way is
  // not accepted.
  if (!SkipProlog(s) || s.substr(0, 4) != "<svg" || s.size() < 5 || !(IsSpace(s[4]) || s[4] == '>')) return {};
  s.remove_prefix(4);
  std::optional<std::string_view> width, height, viewBox;
  for (;;) {
    SkipSpaces(s);
    if (s.empty()) return {};
    if (s.front() == '>' || s.substr(0, 2) == "/>") break;
    std::size_t nameLength = 0;
    while (nameLength < s.size() && !IsSpace(s[nameLength]) && s[nameLength] != '=' && s[nameLength] != '>' &&
           s[nameLength] != '/')
      ++nameLength;
    const std::string_view name = s.substr(0, nameLength);
    s.remove_prefix(nameLength);
    SkipSpaces(s);
    if (name.empty() || s.empty() || s.front() != '=') return {};
    s.remove_prefix(1);
    SkipSpaces(s);
    if (s.empty() || (s.front() != '"' && s.front() != '\'')) return {};
    const char quote = s.front();
    // The search starts behind the opening quote and looks for the same kind, so a '>' or the
    // other quote inside the value does not end it.
    const std::size_t close = s.find(quote, 1);
    if (close == std::string_view::npos) return {};
    const std::string_view value = s.substr(1, close - 1);
    s.remove_prefix(close + 1);
    if (value.find('&') != std::string_view::npos) return {};  // an entity: the parser knows what it stands for
    if (name == "width") width = value;
    if (name == "height") height = value;
    if (name == "viewBox") viewBox = value;
  }
  if (width || height) {
    // One of the two alone gives nothing, even when a view box is present.
    if (!width || !height) return {};
    const std::optional<double> w = PixelLength(*width), h = PixelLength(*height);
    if (!w || !h) return {};
    return SvgSize{*w, *h};
  }
  if (!viewBox) return {};
  return ViewBoxSize(*viewBox);
}

}  // namespace dw
