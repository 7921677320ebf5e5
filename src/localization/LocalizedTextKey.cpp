/*
 * Builds two tables from the one DASHWELL_TEXT_KEYS list, so a key added there appears in both, in
 * the same order.
 */
#include "LocalizedTextKey.hpp"

namespace dw {
namespace {

#define DASHWELL_TEXT_KEY_NAME(name) #name,
// The empty key is written by hand because its text has an underscore that its enumerator lacks.
constexpr std::string_view kNames[] = {"_Empty", DASHWELL_TEXT_KEYS(DASHWELL_TEXT_KEY_NAME)};
#undef DASHWELL_TEXT_KEY_NAME

#define DASHWELL_TEXT_KEY_ENTRY(name) {LocalizedTextKey::name, #name},
constexpr EnumName<LocalizedTextKey> kEntries[] = {{LocalizedTextKey::Empty, "_Empty"},
                                                   DASHWELL_TEXT_KEYS(DASHWELL_TEXT_KEY_ENTRY)};
#undef DASHWELL_TEXT_KEY_ENTRY

}  // namespace

std::span<const std::string_view> LocalizedTextKeyNames() { return kNames; }

// The argument only selects this overload by its type; its value is ignored.
std::span<const EnumName<LocalizedTextKey>> EnumNames(LocalizedTextKey) { return kEntries; }

}  // namespace dw
