#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "PlayerDataKey.hpp"

namespace dw {

/// One line of a kiosk leaderboard: the player and their best score on the level.
struct LeaderBoardEntry {
  PlayerDataKey key;
  int score = 0;

  template <class V>
  void Fields(V& v) {
    v("key", key);
    v("score", score);
  }
};

/// One level's kiosk leaderboard, stored whole under its name ("CityLeaderBoard"): at most one entry per player,
/// each keeping the player's best score, in ranking order after each sort (best first; of equal scores, the one
/// that joined first ranks higher).
struct LevelLeaderBoardData {
  /// The level's short name followed by "LeaderBoard"; also its save key.
  std::string name;
  /// The entries in map order (the ranking after a sort).
  std::vector<LeaderBoardEntry> leaderboard;

  LevelLeaderBoardData() = default;
  explicit LevelLeaderBoardData(std::string boardName) : name(std::move(boardName)) {}

  /// Adds the player, or raises their stored score if `score` beats it, and sorts; returns the player's rank from
  /// 1 (also when the score did not improve).
  int AddNewEntry(const std::string& name, const std::string& email, int NPA, int score);
  /// Removes that player's entry; nothing when they are not on the board.
  void DeleteEntry(const std::string& name, const std::string& email, int NPA);
  /// Best first; equal scores keep their order.
  void SortLeaderBoard();
  /// Empties the board (the caller saves it).
  void ResetLeaderBoard() { leaderboard.clear(); }
  /// True when no entry has this e-mail address.
  [[nodiscard]] bool CheckMailUnicity(std::string_view email) const;
  /// True when no entry has this pseudonym.
  [[nodiscard]] bool CheckNameUnicity(std::string_view name) const;
  /// The entry of an equal key, or nullptr.
  [[nodiscard]] const LeaderBoardEntry* Find(const PlayerDataKey& key) const;
  /// Writes the board to the log.
  void Display() const;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("leaderboard", leaderboard);
  }
};

}  // namespace dw
