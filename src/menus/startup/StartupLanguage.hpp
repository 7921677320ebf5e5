#pragma once
#include <string>

#include "platform/services/AvailableLanguage.hpp"

namespace dw {

class LocalizationTable;
class SaveStore;

/// The save-store key of the player's language: its AvailableLanguage value (French 1 ... Italian 4).
inline constexpr const char* kCurrentLanguageKey = "CurrentLanguage";

/// The language the game starts in: the stored one; else the device's language when the table offers it,
/// else English, which is then stored. Without a save store nothing is stored; without a table only a
/// stored language or English can be chosen.
AvailableLanguage ChooseStartupLanguage(SaveStore* saves, LocalizationTable* table, const std::string& deviceLanguage);

}  // namespace dw
