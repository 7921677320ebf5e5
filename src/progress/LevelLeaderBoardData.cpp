/*
 * Keeps the entries of one board: adding, removing, ranking and looking up players. A player is
 * matched by comparing keys built from e-mail, pseudonym and NPA, while the two unicity checks
 * compare a single field. AddNewEntry sorts on its own, and saving is left to the caller.
 */
#include "LevelLeaderBoardData.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"

namespace dw {

// With scores 80 and 50 on the board, a new player with 50 is appended, stays behind the older 50
// in the stable sort and gets rank 3.
int LevelLeaderBoardData::AddNewEntry(const std::string& pseudonym, const std::string& email, int NPA, int score) {
  const PlayerDataKey key(email, pseudonym, NPA);
  auto same = [&](const LeaderBoardEntry& entry) { return entry.key == key; };
  auto it = std::find_if(leaderboard.begin(), leaderboard.end(), same);
  if (it == leaderboard.end())
    leaderboard.push_back({key, score});
  else if (it->score < score)
    it->score = score;  // the stored key keeps its first time stamp
  SortLeaderBoard();
  // Sorting moves entries and push_back may reallocate, so the earlier iterator no longer marks
  // the player.
  it = std::find_if(leaderboard.begin(), leaderboard.end(), same);
  return static_cast<int>(it - leaderboard.begin()) + 1;
}

void LevelLeaderBoardData::DeleteEntry(const std::string& pseudonym, const std::string& email, int NPA) {
  const PlayerDataKey key(email, pseudonym, NPA);
  auto it = std::find_if(leaderboard.begin(), leaderboard.end(),
                         [&](const LeaderBoardEntry& entry) { return entry.key == key; });
  // Erasing keeps the order of the remaining entries, so a sorted board stays sorted.
  if (it != leaderboard.end()) leaderboard.erase(it);
}

void LevelLeaderBoardData::SortLeaderBoard() {
  std::stable_sort(leaderboard.begin(), leaderboard.end(),
                   [](const LeaderBoardEntry& a, const LeaderBoardEntry& b) { return a.score > b.score; });
}

bool LevelLeaderBoardData::CheckMailUnicity(std::string_view email) const {
  return std::none_of(leaderboard.begin(), leaderboard.end(),
                      [&](const LeaderBoardEntry& entry) { return entry.key.email == email; });
}

bool LevelLeaderBoardData::CheckNameUnicity(std::string_view pseudonym) const {
  return std::none_of(leaderboard.begin(), leaderboard.end(),
                      [&](const LeaderBoardEntry& entry) { return entry.key.name == pseudonym; });
}

// The pointer leads into the vector: adding, deleting or sorting can leave it dangling or on
// another player.
const LeaderBoardEntry* LevelLeaderBoardData::Find(const PlayerDataKey& key) const {
  auto it = std::find_if(leaderboard.begin(), leaderboard.end(),
                         [&](const LeaderBoardEntry& entry) { return entry.key == key; });
  return it == leaderboard.end() ? nullptr : &*it;
}

void LevelLeaderBoardData::Display() const {
  Log::Info(name);
  for (const LeaderBoardEntry& entry : leaderboard)
    Log::Info(entry.key.name, " ", entry.key.email, " ", entry.key.NPA, " ", entry.key.ToString(), " ", entry.score);
}

}  // namespace dw
