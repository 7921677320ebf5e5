#pragma once
#include <array>

#include "platform/assets/EnumNames.hpp"

namespace dw {

/// The languages of the game, with their stored values (there is no language 0).
enum class AvailableLanguage : int { French = 1, English = 2, German = 3, Italian = 4 };

DASHWELL_ENUM_NAMES(AvailableLanguage, {AvailableLanguage::French, "French"}, {AvailableLanguage::English, "English"},
                    {AvailableLanguage::German, "German"}, {AvailableLanguage::Italian, "Italian"})

/// Every language in value order.
inline constexpr std::array<AvailableLanguage, 4> kAllLanguages = {
    AvailableLanguage::French, AvailableLanguage::English, AvailableLanguage::German, AvailableLanguage::Italian};

}  // namespace dw
