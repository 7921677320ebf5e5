#pragma once
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "progress/PlayerDataKey.hpp"

namespace dw {

struct LevelLeaderBoardData;

/// One player of the export and every (level name, score) they have, in level-list order.
struct ExportedPlayer {
  PlayerDataKey key;
  std::vector<std::pair<std::string, int>> scores;
};

/// The kiosk's export of every board as a CSV file staff send out: ";" between fields, UTF-8, a header row, one
/// row per (player, level), a player's later rows starting with three empty fields.
class LeaderboardCsv {
 public:
  static constexpr const char* kFileName = "InkBolt_Leaderboard";
  static constexpr const char* kSeparator = ";";
  static constexpr const char* kStandAlone = "Stand-alone";

  /// Every player of `boards` (in board order, then entry order), first appearance first, with their scores.
  static std::vector<ExportedPlayer> Collect(const std::vector<const LevelLeaderBoardData*>& boards,
                                             const std::vector<std::string>& levelNames);
  /// The file's text. A field holding ";", a double quote, CR or LF is quoted with its quotes doubled; a text
  /// field starting with "=", "+", "-" or "@" gets an apostrophe in front, so no spreadsheet runs it as a formula.
  static std::string Text(const std::vector<ExportedPlayer>& players);
  /// "InkBolt_Leaderboard_Stand-alone_23-07-2019-14-05-09.csv" for that local time.
  static std::string FileName(std::time_t when);
  /// Writes `text` to `file`, replacing one already there, readable and writable by its owner only. False, with the
  /// reason in `error`, when it cannot.
  static bool Write(const std::filesystem::path& file, const std::string& text, std::string& error);
  /// One field as the file holds it.
  static std::string Field(const std::string& value, bool text);
};

}  // namespace dw
