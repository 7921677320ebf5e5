#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dw::ui::utf8 {

/// The code point starting at byte `pos` of `s`, and its length in `length`; U+FFFD (length 1) for a broken byte.
char32_t Decode(std::string_view s, std::size_t pos, std::size_t& length);
/// Appends the UTF-8 form of a code point.
void Append(std::string& out, char32_t cp);
/// The byte where the code point after the one at `pos` starts (s.size() at the end).
std::size_t Next(std::string_view s, std::size_t pos);
/// The byte where the code point before `pos` starts (0 at the start).
std::size_t Previous(std::string_view s, std::size_t pos);
/// The number of code points.
std::size_t Count(std::string_view s);
/// The byte offset of code point `index` (s.size() past the end).
std::size_t OffsetOf(std::string_view s, std::size_t index);
/// The same text with every broken sequence replaced by U+FFFD, so a font never sees invalid UTF-8.
std::string Sanitize(std::string_view s);
/// Whether the text is valid UTF-8 already.
bool Valid(std::string_view s);

}  // namespace dw::ui::utf8
