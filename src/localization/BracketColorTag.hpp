#pragma once
#include <string>
#include <string_view>

namespace dw {

/// The text with every "[" turned into "<color=red>" and every "]" into "</color>", so a word written between
/// square brackets in the text table shows in red. Each bracket is replaced on its own: an opening bracket left
/// open colours the rest of the text, a lone closing bracket disappears (that is how rich text reads the tags).
std::string ReplaceBracketByColorTag(std::string_view text);

}  // namespace dw
