#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "LeaderboardStore.hpp"

namespace leaderboard {

/// The sports a team can play.
[[nodiscard]] const std::vector<std::string>& TeamSports();

/// Reads the teams an admin loads: a JSON file (an array of {"sport", "name"} objects, or an object whose
/// "teams" member is one) or a CSV file of sport,name lines (an optional header line "sport,name"; fields may
/// be quoted with "..." and "" inside). Every row is checked: a known sport, a name of 1 to `maxNameLength`
/// characters, no name twice. False with one line per problem in `problems`; nothing is returned then.
bool ReadTeamFile(const std::filesystem::path& file, std::size_t maxNameLength, std::vector<TeamEntry>& teams,
                  std::vector<std::string>& problems);

}  // namespace leaderboard
