#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/assets/EnumNames.hpp"

namespace dw::ui {

/// What an input field accepts, and whether it hides what is typed.
enum class ContentType : uint8_t {
  /// Any printable character.
  Standard,
  /// Digits, with a minus sign in front.
  IntegerNumber,
  /// Digits, a minus sign in front and one decimal point.
  DecimalNumber,
  /// Latin letters and digits.
  Alphanumeric,
  /// The characters of an e-mail address: letters, digits, one @, the address specials, no two dots in a row.
  EmailAddress,
  /// Any printable character, shown as asterisks.
  Password,
  /// Digits, shown as asterisks.
  Pin,
};
DASHWELL_ENUM_NAMES(ContentType, {ContentType::Standard, "Standard"}, {ContentType::IntegerNumber, "IntegerNumber"},
                    {ContentType::DecimalNumber, "DecimalNumber"}, {ContentType::Alphanumeric, "Alphanumeric"},
                    {ContentType::EmailAddress, "EmailAddress"}, {ContentType::Password, "Password"},
                    {ContentType::Pin, "Pin"})

/// Whether `cp` may go into `text` at byte `pos` for this content type.
bool AcceptsCharacter(ContentType type, std::string_view text, std::size_t pos, char32_t cp);
/// Whether the content type shows asterisks in place of the characters.
bool IsMasked(ContentType type);
/// `text` with the characters the content type refuses left out and cut to `limit` characters (0: no limit).
std::string FilterText(ContentType type, std::string_view text, int limit);

}  // namespace dw::ui
