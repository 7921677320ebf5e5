#pragma once
#include <string_view>

namespace dw {

/// Whether `text` is one e-mail address as the registration forms take it: a local part of letters, digits and
/// !#$%&'*+/=?^_`{|}~- in dot-separated words, "@", and a domain of dot-separated labels of letters, digits and
/// inner hyphens, at least two. The whole text must be the address (no words around it); letters may be of either
/// case. Checked by hand in one pass: no pattern engine that could take long on what a player types.
[[nodiscard]] bool IsValidEmailAddress(std::string_view text);

}  // namespace dw
