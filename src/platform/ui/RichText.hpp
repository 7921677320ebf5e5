#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.hpp"

namespace dw::ui {

/// A stretch of a text's plain characters drawn alike: bytes [begin, end) of the plain text.
struct TextSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  /// Set by a colour tag; otherwise the text's own colour applies.
  bool colored = false;
  Color color;
  /// Bold (1) and italic (2) added by tags to the text's own style.
  uint8_t style = 0;
};

/// Splits rich text into its plain characters and the spans the tags mark: <color=red>…</color>,
/// <color=#RRGGBB> or #RRGGBBAA, <b>…</b>, <i>…</i>. A tag that is not one of these shows as written; a tag left
/// open runs to the end, and a closing tag with nothing open is dropped. Without `rich` the text is all plain.
/// Tabs become spaces and carriage returns are dropped.
void ParseRichText(std::string_view source, bool rich, std::string& plain, std::vector<TextSpan>& spans);

/// A colour by name (red, green, blue, black, white, yellow, cyan, magenta, orange, grey…) or #RGB, #RRGGBB,
/// #RRGGBBAA; false when the value is neither.
bool ParseColor(std::string_view value, Color& out);

}  // namespace dw::ui
