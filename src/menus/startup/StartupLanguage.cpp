#include "StartupLanguage.hpp"

#include "platform/engine/Log.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/storage/SaveStore.hpp"

namespace dw {

AvailableLanguage ChooseStartupLanguage(SaveStore* saves, LocalizationTable* table, const std::string& deviceLanguage) {
  if (saves) {
    AvailableLanguage stored = AvailableLanguage::English;
    // An unreadable value is set aside by the store (and reported); the choice is then made afresh.
    if (saves->Load(kCurrentLanguageKey, stored) == SaveStore::LoadResult::Loaded) return stored;
  }
  AvailableLanguage chosen = AvailableLanguage::English;
  if (table && table->IsLanguageAvailable(deviceLanguage))
    if (std::optional<AvailableLanguage> device = EnumFromName<AvailableLanguage>(deviceLanguage)) chosen = *device;
  Log::Info("start-up: the device speaks ", deviceLanguage, "; playing in ", EnumToName(chosen));
  if (saves) saves->Save(kCurrentLanguageKey, static_cast<int>(chosen));
  return chosen;
}

}  // namespace dw
