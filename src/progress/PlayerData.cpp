/*
 * Keeps the player's progress in one static state and mirrors it to the save store. LoadSaveData
 * fills that state, and level lookups go through a dictionary from level name to position in the
 * record deque. SetGender, PopUpHasOccur and SetPlayerLevelData write their part at once, while
 * edits made through the pointer from GetPlayerLevelData reach the store only with the next write
 * of the list.
 */
#include "PlayerData.hpp"

#include <optional>
#include <vector>

#include "core/LevelList.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/SaveStore.hpp"

namespace dw {

namespace {

struct Store {
  Gender gender = Gender::Men;
  // A deque, so the records handed out stay where they are when others are added.
  std::deque<PlayerLevelData> playerLevelDataList;
  // Maps a level name to its index in playerLevelDataList. Records are only appended between
  // loads, so an index stays right; std::less<> allows lookups by string_view.
  std::map<std::string, std::size_t, std::less<>> playerLevelDataDict;
  AssetRef<LevelList> levelList;
  // A name counts as shown by being present; the check does not look at the bool.
  std::map<std::string, bool> popUpOccur;
};

Store& State() {
  static Store store;
  return store;
}

SaveStore* OpenStore() {
  if (SaveStore* store = Services::Find<SaveStore>()) return store;
  // Limits the error to one line per run, since each load and save passes through here.
  static bool told = false;
  if (!told) Log::Error("PlayerData: no save store is open; progress is kept in memory only");
  told = true;
  return nullptr;
}

void WriteList() {
  SaveStore* store = OpenStore();
  if (!store) return;
  std::vector<PlayerLevelData> list(State().playerLevelDataList.begin(), State().playerLevelDataList.end());
  store->Save(PlayerData::kPlayerLevelDataListKey, list);
}

void WriteGender() {
  if (SaveStore* store = OpenStore()) store->Save(PlayerData::kGenderKey, State().gender);
}

void WritePopUps() {
  if (SaveStore* store = OpenStore()) store->Save(PlayerData::kPopUpOccurKey, State().popUpOccur);
}

/// Reads `key` into `value`; a missing key gets `fallback`, which is written at once (first launch). An
/// unreadable value also gets `fallback`; the store keeps the value aside and tells the player.
template <class T, class Write>
void LoadOrCreate(SaveStore* store, const char* key, T& value, T fallback, Write write) {
  if (!store) {
    value = std::move(fallback);
    return;
  }
  // Loading into a copy keeps a partly read value out of the live state.
  T read = fallback;
  switch (store->Load(key, read)) {
    case SaveStore::LoadResult::Loaded: value = std::move(read); break;
    case SaveStore::LoadResult::Missing:
      // The value refers to the live state that write() saves, so it has to be set first;
      // otherwise the old content would be stored.
      value = std::move(fallback);
      write();
      break;
    // Unlike a missing key, the default is not written here; it reaches the store with the next
    // save of this key.
    case SaveStore::LoadResult::Unreadable:
      Log::Error("PlayerData: the saved '", key, "' could not be read; starting from its default");
      value = std::move(fallback);
      break;
  }
}

/// The stored progress list, read record by record: a record that cannot be read is kept aside on its own (as
/// "playerLevelDataList[i]") and logged, and every other one is kept, so the next save loses only what was
/// already unreadable. A list that is not a list at all is kept aside whole. A missing list is written empty.
std::vector<PlayerLevelData> LoadLevelRecords(SaveStore* store) {
  const char* key = PlayerData::kPlayerLevelDataListKey;
  std::vector<PlayerLevelData> records;
  if (!store) return records;
  const std::optional<std::string> text = store->LoadText(key);
  if (!text) {
    store->Save(key, records);
    return records;
  }
  std::string error;
  std::optional<Json> parsedJson = ParseJson(*text, error);
  const bool parsed = parsedJson.has_value();
  if (!parsed) store->Quarantine(key, *text, "malformed JSON: " + error);
  // After a failed parse this is only a placeholder. The tests below look at the parse result
  // first, so the text is quarantined once, with the matching reason.
  Json json = parsed ? std::move(*parsedJson) : Json();
  if (!parsed || !json.is_array()) {
    if (parsed) store->Quarantine(key, *text, "it is not a list of level records");
    Log::Error("PlayerData: the saved '", key, "' could not be read; starting from its default");
    return records;
  }
  return store->SalvageList<PlayerLevelData>(key, json, "record");
}

}  // namespace

void PlayerData::LoadSaveData() {
  Store& s = State();
  SaveStore* store = OpenStore();
  LoadOrCreate(store, kGenderKey, s.gender, Gender::Men, WriteGender);
  const std::vector<PlayerLevelData> list = LoadLevelRecords(store);
  // Replacing the records invalidates pointers that GetPlayerLevelData handed out before this
  // load.
  s.playerLevelDataList.assign(list.begin(), list.end());
  LoadOrCreate(store, kPopUpOccurKey, s.popUpOccur, {}, WritePopUps);
  // The index describes the list just read: entries of an earlier list would point past its end.
  s.playerLevelDataDict.clear();
  LoadDictionary();
}

// Because emplace leaves existing names alone, the pass can be repeated before each lookup.
// Records named A, B, A give A index 0 and B index 1.
void PlayerData::LoadDictionary() {
  Store& s = State();
  for (std::size_t i = 0; i < s.playerLevelDataList.size(); ++i)
    s.playerLevelDataDict.emplace(s.playerLevelDataList[i].levelName, i);
}

void PlayerData::SaveData() {
  WriteGender();
  WriteList();
  WritePopUps();
}

bool PlayerData::CheckNameValidity(std::string_view levelName) {
  Store& s = State();
  // The list is loaded again for each check; without a Resources service, the one kept from an
  // earlier check is used, if there is one.
  if (Services::Find<Resources>()) s.levelList = Resources::Load<LevelList>("LevelList");
  if (s.levelList) {
    // "LevelCity" has the prefix and leaves "City", which must equal a listed name; "City" alone
    // is refused.
    for (const LevelInfo& level : s.levelList->levelList)
      if (levelName.starts_with(kLevelNamePrefix) && levelName.substr(kLevelNamePrefix.size()) == level.name)
        return true;
  }
  Log::Error("PlayerData: this levelName can't exist (parameter 'levelName': \"", levelName, "\")");
  return false;
}

PlayerLevelData* PlayerData::GetPlayerLevelData(std::string_view levelName) {
  Store& s = State();
  LoadDictionary();
  // The check comes before the lookup, so a stored record whose level is no longer listed is not
  // returned either.
  if (!CheckNameValidity(levelName)) return nullptr;
  if (auto it = s.playerLevelDataDict.find(levelName); it != s.playerLevelDataDict.end())
    return &s.playerLevelDataList[it->second];
  // With three records present, the new one gets index 3. Growing a deque at its back leaves
  // earlier pointers valid.
  s.playerLevelDataList.emplace_back(std::string(levelName));
  s.playerLevelDataDict.emplace(std::string(levelName), s.playerLevelDataList.size() - 1);
  return &s.playerLevelDataList.back();
}

bool PlayerData::SetPlayerLevelData(const PlayerLevelData& playerLevelData) {
  Store& s = State();
  LoadDictionary();
  // A name already indexed skips the validity check, so only new records depend on the level list.
  if (auto it = s.playerLevelDataDict.find(playerLevelData.levelName); it != s.playerLevelDataDict.end()) {
    PlayerLevelData& entry = s.playerLevelDataList[it->second];
    // The argument may be the live record itself, edited through GetPlayerLevelData; then only the
    // write is needed.
    if (&entry != &playerLevelData) entry = playerLevelData;
  } else {
    if (!CheckNameValidity(playerLevelData.levelName)) return false;
    s.playerLevelDataList.push_back(playerLevelData);
    s.playerLevelDataDict.emplace(playerLevelData.levelName, s.playerLevelDataList.size() - 1);
  }
  WriteList();
  return true;
}

int PlayerData::GetLevelCompleteCount() {
  int count = 0;
  // Counts the live records, so a finish not yet saved is included.
  for (const PlayerLevelData& record : State().playerLevelDataList) count += record.hasPassedFinishLine ? 1 : 0;
  return count;
}

bool PlayerData::CheckIfPopUpHasOccur(std::string_view popUpName) {
  return State().popUpOccur.count(std::string(popUpName)) > 0;
}

bool PlayerData::PopUpHasOccur(std::string_view popUpName) {
  if (CheckIfPopUpHasOccur(popUpName)) return false;
  State().popUpOccur.emplace(std::string(popUpName), true);
  WritePopUps();
  return true;
}

Gender PlayerData::GetGender() { return State().gender; }

void PlayerData::SetGender(Gender gender) {
  State().gender = gender;
  WriteGender();
}

std::string PlayerData::Display() {
  const Store& s = State();
  std::string out(EnumToName(s.gender));
  out.append("\n");
  for (const PlayerLevelData& record : s.playerLevelDataList) out.append(record.ToString());
  out.append("\n");
  for (const auto& [name, shown] : s.popUpOccur) out.append(name).append(" -> ").append(shown ? "True" : "False");
  return out;
}

const std::deque<PlayerLevelData>& PlayerData::playerLevelDataList() { return State().playerLevelDataList; }
const std::map<std::string, bool>& PlayerData::popUpOccur() { return State().popUpOccur; }
const AssetRef<LevelList>& PlayerData::levelList() { return State().levelList; }

}  // namespace dw
