#include "PlayerSettingsLoad.hpp"

#include "StartupLanguage.hpp"
#include "platform/framework/DeviceLanguage.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/PlayerData.hpp"

namespace dw {

void LoadPlayerSettings() {
  PlayerData::LoadSaveData();
  SaveStore* saves = Services::Find<SaveStore>();
  LocalizationTable* table = LocalizationTable::Find();
  const AvailableLanguage language = ChooseStartupLanguage(saves, table, DeviceLanguage::SystemLanguage());
  if (table) table->ChangeLanguage(language);
}

}  // namespace dw
