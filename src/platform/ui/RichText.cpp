/*
 * Turns marked-up text into plain bytes and the spans that style them. ParseRichText walks the
 * source once and asks ReadTag at a '<' whether a known tag starts there. A known tag changes the
 * stack of open colours or the bold and italic counters and starts a new span, and other bytes go
 * to the plain text. ReadTag hands colour values to ParseColor, which also works on its own for a
 * single value.
 */
#include "platform/ui/RichText.hpp"

#include <cctype>

namespace dw::ui {
namespace {

// The value packs red in the top byte and alpha in the lowest, the order FromRgba unpacks:
// 0xffa500ff is red 255, green 165, blue 0, alpha 255.
struct NamedColor {
  const char* name;
  uint32_t rgba;
};
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},
};

Color FromRgba(uint32_t v) {
  return {static_cast<float>((v >> 24) & 0xff) / 255.0f, static_cast<float>((v >> 16) & 0xff) / 255.0f,
          static_cast<float>((v >> 8) & 0xff) / 255.0f, static_cast<float>(v & 0xff) / 255.0f};
}

// Gives -1 for a character that is no hex digit, so callers must test the sign before using the
// value.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The equal length makes indexing b with a's positions valid. The casts are needed because
// std::tolower is undefined for negative char values, which bytes above 127 can be.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

enum class TagKind { None, ColorOpen, ColorClose, BoldOpen, BoldClose, ItalicOpen, ItalicClose };

/// Reads the tag starting at `pos` (a '<'); its length goes to `length`.
TagKind ReadTag(std::string_view s, std::size_t pos, std::size_t& length, Color& color) {
  // The first '>' ends the tag whatever lies between. In "a < b <b>x" the first try reads " b <b",
  // which is no tag, so that '<' stays text and the later <b> is still found.
  const std::size_t close = s.find('>', pos);
  if (close == std::string_view::npos) return TagKind::None;
  length = close - pos + 1;
  std::string_view body = s.substr(pos + 1, close - pos - 1);
  // Tag names match exactly, so <B> shows as text, while colour names ignore case.
  if (body == "b") return TagKind::BoldOpen;
  if (body == "/b") return TagKind::BoldClose;
  if (body == "i") return TagKind::ItalicOpen;
  if (body == "/i") return TagKind::ItalicClose;
  if (body == "/color") return TagKind::ColorClose;
  if (body.size() > 6 && body.substr(0, 6) == "color=") {
    std::string_view value = body.substr(6);
    // Quotes go only as a matching pair. The size test keeps a lone quote from counting as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    if (ParseColor(value, color)) return TagKind::ColorOpen;
  }
  return TagKind::None;
}

}  // namespace

bool ParseColor(std::string_view value, Color& out) {
  if (!value.empty() && value.front() == '#') {
    const std::string_view hex = value.substr(1);
    // All digits are checked before any is converted, so the code below sees only 0 to 15. `out`
    // is written only on success.
    for (char c : hex)
      if (HexDigit(c) < 0) return false;
    if (hex.size() == 3) {
      // Times 17 doubles the digit: a is 10, and 10 * 17 = 170 = 0xaa.
      const auto nibble = [&](std::size_t i) { return static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f; };
      out = {nibble(0), nibble(1), nibble(2), 1.0f};
      return true;
    }
    if (hex.size() != 6 && hex.size() != 8) return false;
    uint32_t v = 0;
    for (char c : hex) v = (v << 4) | static_cast<uint32_t>(HexDigit(c));
    // Six digits lack alpha, so they move up one byte and get 0xff: #ff8000 becomes 0xff8000ff.
    out = FromRgba(hex.size() == 6 ? (v << 8) | 0xff : v);
    return true;
  }
  for (const NamedColor& named : kNamedColors)
    if (EqualsIgnoreCase(value, named.name)) {
      out = FromRgba(named.rgba);
      return true;
    }
  return false;
}

void ParseRichText(std::string_view source, bool rich, std::string& plain, std::vector<TextSpan>& spans) {
  plain.clear();
  spans.clear();
  std::vector<Color> colors;
  int bold = 0, italic = 0;
  TextSpan current;
  // Ends the running span with the style it was started with, then starts the next one with the
  // state as it is now, so the tag must be applied first. Empty spans are not stored: "<b><i>x"
  // gives one span [0, 1) with style 3.
  const auto flush = [&] {
    current.end = plain.size();
    if (current.end > current.begin) spans.push_back(current);
    current.begin = plain.size();
    current.colored = !colors.empty();
    if (current.colored) current.color = colors.back();
    current.style = static_cast<uint8_t>((bold > 0 ? 1 : 0) | (italic > 0 ? 2 : 0));
  };
  for (std::size_t i = 0; i < source.size();) {
    if (rich && source[i] == '<') {
      std::size_t length = 0;
      Color color;
      const TagKind kind = ReadTag(source, i, length, color);
      if (kind != TagKind::None) {
        switch (kind) {
          case TagKind::ColorOpen: colors.push_back(color); break;
          case TagKind::ColorClose:
            if (!colors.empty()) colors.pop_back();
            break;
          case TagKind::BoldOpen: ++bold; break;
          // A counter rather than a flag lets tags nest: in "<b>a<b>b</b>c</b>" the c is still
          // bold. It stops at zero, so a stray closing tag cannot cancel a later opening one.
          case TagKind::BoldClose: bold = bold > 0 ? bold - 1 : 0; break;
          case TagKind::ItalicOpen: ++italic; break;
          case TagKind::ItalicClose: italic = italic > 0 ? italic - 1 : 0; break;
          case TagKind::None: break;
        }
        flush();
        i += length;
        continue;
      }
    }
    // Tabs show as spaces and carriage returns (text files written on other systems) not at all.
    if (source[i] != '\r') plain.push_back(source[i] == '\t' ? ' ' : source[i]);
    ++i;
  }
  // The text after the last tag has no flush yet. Text without tags becomes one span, and empty
  // text none.
  current.end = plain.size();
  if (current.end > current.begin) spans.push_back(current);
}

}  // namespace dw::ui
