#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "PlayerLevelData.hpp"
#include "platform/assets/AssetRef.hpp"

namespace dw {

struct LevelList;

/// The player's progress for the whole program: the gender, one record per level and the one-time pop-ups
/// already shown. Static state, loaded from the save store at start-up and written back under three keys.
class PlayerData {
 public:
  PlayerData() = delete;

  static constexpr const char* kGenderKey = "Gender";
  static constexpr const char* kPlayerLevelDataListKey = "playerLevelDataList";
  static constexpr const char* kPopUpOccurKey = "popUpOccur";

  /// Reads the three keys, creating and writing each one that is missing, then indexes the records.
  static void LoadSaveData();
  /// Indexes the records not yet indexed; for a name listed twice the first record wins.
  static void LoadDictionary();
  /// Writes the three keys from the current state.
  static void SaveData();

  /// The live record of a level, created (not yet written) on first use; the same object every time. nullptr,
  /// and a log line, when no level has that name.
  static PlayerLevelData* GetPlayerLevelData(std::string_view levelName);
  /// Stores a record (replacing the level's, or adding it after a name check) and writes the list; false when
  /// the name is no level's.
  static bool SetPlayerLevelData(const PlayerLevelData& playerLevelData);
  /// The number of levels whose finish line was passed.
  static int GetLevelCompleteCount();
  /// Whether "Level" + the short name of a level of the "LevelList" resource is `levelName` (exactly); logs
  /// "this levelName can't exist" when it is not.
  static bool CheckNameValidity(std::string_view levelName);

  static bool CheckIfPopUpHasOccur(std::string_view popUpName);
  /// Records a pop-up as shown and writes the set; true only the first time.
  static bool PopUpHasOccur(std::string_view popUpName);

  static Gender GetGender();
  static void SetGender(Gender gender);

  /// The whole store as text for the log.
  static std::string Display();

  static const std::deque<PlayerLevelData>& playerLevelDataList();
  static const std::map<std::string, bool>& popUpOccur();
  /// The level list last loaded for a name check.
  static const AssetRef<LevelList>& levelList();
};

}  // namespace dw
