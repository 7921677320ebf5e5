#pragma once
#include <string>
#include <string_view>

namespace dw {

// Case changes for the game's four languages: ASCII, the accented Latin letters (é/É, ü/Ü, œ/Œ, ÿ/Ÿ...) and
// the rest of Latin Extended-A. Other characters, and ß (which has no single capital), stay as they are, so
// the text keeps its length in characters.

/// The text with every letter in capitals.
std::string ToUpperText(std::string_view text);
/// The text with every letter in lower case.
std::string ToLowerText(std::string_view text);

}  // namespace dw
