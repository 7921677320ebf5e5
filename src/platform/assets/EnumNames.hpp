#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace dw {

/// One value of an enumeration with the name data files and saves use for it.
template <class E>
struct EnumName {
  E value;
  const char* name;
};

/// Declares the names of an enumeration next to it, so fields of that type are stored by name:
/// `DASHWELL_ENUM_NAMES(Gender, {Gender::Men, "Men"}, {Gender::Women, "Women"})`.
#define DASHWELL_ENUM_NAMES(Enum, ...)                              \
  inline std::span<const ::dw::EnumName<Enum>> EnumNames(Enum) {    \
    static constexpr ::dw::EnumName<Enum> kNames[] = {__VA_ARGS__}; \
    return kNames;                                                  \
  }

/// An enumeration whose names were declared with DASHWELL_ENUM_NAMES.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

/// The declared name of `value`, or an empty view for a value without one.
template <NamedEnum E>
std::string_view EnumToName(E value) {
  for (const auto& entry : EnumNames(E{}))
    if (entry.value == value) return entry.name;
  return {};
}

/// The value declared under `name` (exact, case-sensitive match).
template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& entry : EnumNames(E{}))
    if (name == entry.name) return entry.value;
  return std::nullopt;
}

/// The declared value whose number is `number`, if there is one.
template <NamedEnum E>
std::optional<E> EnumFromNumber(long long number) {
  for (const auto& entry : EnumNames(E{}))
    if (static_cast<long long>(entry.value) == number) return entry.value;
  return std::nullopt;
}

}  // namespace dw
