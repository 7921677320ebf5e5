/*
 * Holds the boards in one static deque and moves them to and from the save store. LoadLeaderBoard
 * fills the deque from the level list, reading or creating one board per level. GetLeaderBoard
 * then hands out pointers into it, and the save methods write boards back under their names.
 * Loading has to come before lookups, and Clear invalidates the pointers handed out.
 */
#include "LeaderBoardData.hpp"

#include <optional>

#include "core/LevelList.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/SaveStore.hpp"

namespace dw {

namespace {

constexpr std::string_view kBoardSuffix = "LeaderBoard";

SaveStore* OpenStore() {
  if (SaveStore* store = Services::Find<SaveStore>()) return store;
  Log::Error("LeaderBoardData: no save store is open; the leaderboards are kept in memory only");
  return nullptr;
}

/// The stored board under `key`: its entries are read one by one, so one unreadable entry (kept aside as
/// "<key>.leaderboard[i]") costs only itself. A value that is no board at all is kept aside whole and the board
/// starts empty.
LevelLeaderBoardData ReadBoard(SaveStore& store, const std::string& key, const std::string& text) {
  // The board takes its name from the key, not from the stored text, so lookups and later saves
  // use the key it was read from.
  LevelLeaderBoardData board(key);
  std::string error;
  const std::optional<Json> json = ParseJson(text, error);
  if (!json) {
    store.Quarantine(key, text, "malformed JSON: " + error);
  } else if (!json->is_object() || !json->contains("leaderboard") || !(*json)["leaderboard"].is_array()) {
    store.Quarantine(key, text, "it is not a leaderboard");
  } else {
    const std::vector<LeaderBoardEntry> entries =
        store.SalvageList<LeaderBoardEntry>(key + ".leaderboard", (*json)["leaderboard"], "entry");
    for (const LeaderBoardEntry& entry : entries) {
      // Keeps the rule of one entry per player: for a repeated key the entry read first stays,
      // even if the later score is higher.
      if (board.Find(entry.key)) {
        Log::Error("LeaderBoardData: '", key, "' holds a player twice; the first entry is kept");
        continue;
      }
      board.leaderboard.push_back(entry);
    }
    return board;
  }
  Log::Error("LeaderBoardData: the saved '", key, "' could not be read and is kept aside; it starts empty");
  return board;
}

bool Write(const LevelLeaderBoardData& board) {
  SaveStore* store = OpenStore();
  return store && store->Save(board.name, board);
}

}  // namespace

std::deque<LevelLeaderBoardData>& LeaderBoardData::levelLearderBoards() {
  // A deque, so the boards handed out stay where they are when a later load appends.
  static std::deque<LevelLeaderBoardData> boards;
  return boards;
}

void LeaderBoardData::Clear() { levelLearderBoards().clear(); }

void LeaderBoardData::LoadLeaderBoard() {
  const AssetRef<LevelList> levels = Resources::Load<LevelList>("LevelList");
  if (!levels) {
    Log::Error("LeaderBoardData: there is no level list, so there are no leaderboards");
    return;
  }
  SaveStore* store = OpenStore();
  for (const LevelInfo& level : levels->levelList) {
    const std::string key = level.name + std::string(kBoardSuffix);
    // Without a store each level takes the missing-board path below and gets an empty board in
    // memory.
    const std::optional<std::string> text = store ? store->LoadText(key) : std::nullopt;
    if (text) {
      levelLearderBoards().push_back(ReadBoard(*store, key, *text));
      continue;
    }
    levelLearderBoards().emplace_back(key);
    Write(levelLearderBoards().back());
  }
}

LevelLeaderBoardData* LeaderBoardData::GetLeaderBoard(std::string_view levelName) {
  std::string name(levelName);
  // "LevelCity" loses the prefix to become "City", then gains the suffix to become
  // "CityLeaderBoard", the name the boards are stored under.
  for (std::size_t at = name.find(kLevelNamePrefix); at != std::string::npos; at = name.find(kLevelNamePrefix))
    name.erase(at, kLevelNamePrefix.size());
  if (name.find(kBoardSuffix) == std::string::npos) name += kBoardSuffix;
  for (LevelLeaderBoardData& board : levelLearderBoards())
    if (board.name == name) return &board;
  return nullptr;
}

bool LeaderBoardData::SaveLevelLeaderBoard(const LevelLeaderBoardData& data) {
  bool saved = true;
  // The loop goes on after a match, because a second load leaves several boards with one name.
  // When no board matches, nothing is written and the result is true.
  for (LevelLeaderBoardData& board : levelLearderBoards()) {
    if (board.name != data.name) continue;
    // The argument may be the listed board itself, as handed out by GetLeaderBoard; then there is
    // nothing to copy.
    if (&board != &data) board.leaderboard = data.leaderboard;
    saved = Write(board) && saved;
  }
  return saved;
}

bool LeaderBoardData::SaveLeaderBoard() {
  bool saved = true;
  // Write stands before the &&, so one failed write does not skip the boards after it.
  for (const LevelLeaderBoardData& board : levelLearderBoards()) saved = Write(board) && saved;
  return saved;
}

void LeaderBoardData::Display() {
  Log::Info("LeaderBoardData");
  for (const LevelLeaderBoardData& board : levelLearderBoards()) board.Display();
}

}  // namespace dw
