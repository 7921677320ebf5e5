/*
 * Turns the level boards into CSV text and puts that text on disk. Data moves in one direction:
 * Collect regroups board entries by player, Text lays the players out as rows and passes each cell
 * through Field, and Write stores the finished string. FileName only builds a name from a time, so
 * joining it to a folder is left to the caller. The functions keep no state between calls.
 */
#include "LeaderboardCsv.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "progress/LevelLeaderBoardData.hpp"

namespace dw {

// The two lists run in parallel: levelNames needs a name at the index of each board that has
// entries. A null board is skipped but still uses up its index, so later boards keep their own
// names.
std::vector<ExportedPlayer> LeaderboardCsv::Collect(const std::vector<const LevelLeaderBoardData*>& boards,
                                                    const std::vector<std::string>& levelNames) {
  std::vector<ExportedPlayer> players;
  for (std::size_t b = 0; b < boards.size(); ++b) {
    if (!boards[b]) continue;
    for (const LeaderBoardEntry& entry : boards[b]->leaderboard) {
      auto it = std::find_if(players.begin(), players.end(),
                             [&](const ExportedPlayer& player) { return player.key == entry.key; });
      if (it == players.end()) {
        players.push_back({entry.key, {}});
        // push_back may move the vector's storage and invalidate the iterator, so it is taken
        // again.
        it = players.end() - 1;
      }
      it->scores.emplace_back(levelNames[b], entry.score);
    }
  }
  return players;
}

// The apostrophe goes in before the quoting test and so ends up inside the quotes: the text =a;b
// becomes "'=a;b". Numbers come with text false, so a score of -5 keeps its plain minus sign.
std::string LeaderboardCsv::Field(const std::string& value, bool text) {
  std::string field = value;
  // A leading sign would make a spreadsheet read the cell as a formula.
  if (text && !field.empty() && std::string_view("=+-@").find(field.front()) != std::string_view::npos)
    field.insert(field.begin(), '\'');
  if (field.find_first_of(";\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string LeaderboardCsv::Text(const std::vector<ExportedPlayer>& players) {
  auto row = [](const std::vector<std::pair<std::string, bool>>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) line += kSeparator;
      line += Field(fields[i].first, fields[i].second);
    }
    return line + "\r\n";
  };
  std::string text =
      row({{"Pseudo", true}, {"Email", true}, {"NPA", true}, {"LevelName", true}, {"Score", true}, {"Time", true}});
  for (const ExportedPlayer& player : players) {
    // Only the row at i == 0 carries name, email and NPA, while the time is repeated on each row.
    // A player without scores gets no row.
    for (std::size_t i = 0; i < player.scores.size(); ++i) {
      const bool first = i == 0;
      text += row({{first ? player.key.name : std::string(), true},
                   {first ? player.key.email : std::string(), true},
                   {first ? std::to_string(player.key.NPA) : std::string(), false},
                   {player.scores[i].first, true},
                   {std::to_string(player.scores[i].second), false},
                   {player.key.time, true}});
    }
  }
  // The file ends with an empty line.
  return text + "\r\n";
}

std::string LeaderboardCsv::FileName(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%d-%m-%Y-%H-%M-%S", &local);
  return std::string(kFileName) + "_" + kStandAlone + "_" + stamp + ".csv";
}

bool LeaderboardCsv::Write(const std::filesystem::path& file, const std::string& text, std::string& error) {
  // The result is ignored because a missing file is the normal case; a path that cannot be used
  // shows up when open fails.
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  // Made for its owner only: the file holds the players' e-mail addresses.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  std::size_t written = 0;
  while (written < text.size()) {
    // write may take fewer bytes than offered, so the loop goes on from the count reached so far.
    // EINTR means nothing was written, and the same piece is tried again.
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      ::close(fd);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  // The result is kept rather than returned at once, so the descriptor is closed even when the
  // sync fails.
  const bool synced = ::fsync(fd) == 0;
  if (::close(fd) != 0 || !synced) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace dw
