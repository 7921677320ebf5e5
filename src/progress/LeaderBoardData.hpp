#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "LevelLeaderBoardData.hpp"

namespace dw {

/// Every level's kiosk leaderboard for the whole program, each under its own save key (the board's name). Filled
/// once at the kiosk's start-up by LoadLeaderBoard; a board reaches the save file, in one durable transaction,
/// when it is saved.
class LeaderBoardData {
 public:
  LeaderBoardData() = delete;

  /// Loads the board of every level of the "LevelList" resource, in list order, creating and writing the missing
  /// ones. A stored board is read entry by entry: one that cannot be read is kept aside and the others are kept.
  /// The list is not cleared first, so a second load appends a second copy of every board.
  static void LoadLeaderBoard();
  /// The board of a level, by its level name ("LevelCity"), short name ("City") or board name
  /// ("CityLeaderBoard"); nullptr when there is none (also before LoadLeaderBoard).
  static LevelLeaderBoardData* GetLeaderBoard(std::string_view levelName);
  /// Every board named as `data` takes its entries and is written; false when a write failed.
  static bool SaveLevelLeaderBoard(const LevelLeaderBoardData& data);
  /// Writes every board; false when a write failed.
  static bool SaveLeaderBoard();
  /// Writes all boards to the log.
  static void Display();

  static std::deque<LevelLeaderBoardData>& levelLearderBoards();
  /// Forgets every board (a program start on another save file).
  static void Clear();
};

}  // namespace dw
