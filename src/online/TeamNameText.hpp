#pragma once
#include <string>
#include <string_view>

namespace dw {

/// A team name as the service sends it, turned into display text: the escape sequences of regular
/// expressions are resolved ("\u00e9" and "\x41", "\n" and the other control letters, "\\", an escaped
/// punctuation mark, octal "\0" to "\077"), and anything else is kept as received: a backslash before a
/// letter with no meaning ("Sion\Valais"), an incomplete "\u" or a lone surrogate. Never throws.
[[nodiscard]] std::string UnescapeTeamName(std::string_view name);

}  // namespace dw
