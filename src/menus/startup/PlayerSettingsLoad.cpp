#include "PlayerSettingsLoad.hpp"

#include "StartupLanguage.hpp"
#include "core/GameEdition.hpp"
#include "platform/framework/DeviceLanguage.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/LeaderBoardData.hpp"
#include "progress/PlayerData.hpp"

namespace dw {

void LoadPlayerSettings() {
  PlayerData::LoadSaveData();
  // The kiosk's boards, afresh from the save file: whichever scene opens first, they are those on disk.
  if (CurrentGameEdition() == GameEdition::Kiosk) {
    LeaderBoardData::Clear();
    LeaderBoardData::LoadLeaderBoard();
  }
  SaveStore* saves = Services::Find<SaveStore>();
  LocalizationTable* table = LocalizationTable::Find();
  const AvailableLanguage language = ChooseStartupLanguage(saves, table, DeviceLanguage::SystemLanguage());
  if (table) table->ChangeLanguage(language);
}

}  // namespace dw
