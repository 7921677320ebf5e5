/*
 * Loads a list of teams from JSON or CSV and accepts it only as a whole. ReadTeamFile reads the
 * file into memory, picks the format and hands the text to ReadJson or ReadCsv, which collect
 * trimmed rows with their numbers and note rows of the wrong shape. It then checks sport, name and
 * repeats over the rows of either format, so a single run reports problems from both stages.
 */
#include "TeamFile.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "SubmissionRules.hpp"

namespace leaderboard {
namespace {

/// Splits one CSV line into fields; false when a quote is left open.
bool SplitCsvLine(const std::string& line, std::vector<std::string>& fields) {
  // There is one field from the start and each unquoted comma adds one, so `a,` gives two fields,
  // the second empty.
  fields.assign(1, std::string());
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // A doubled quote has to be tested before the closing one: "A ""B"", C" is the single field
      // A "B", C.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back().push_back('"');
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back().push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return !quoted;
}

std::string Trim(const std::string& text) {
  // The \r is here for files with CRLF line ends, where getline leaves it on the line.
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

void ReadCsv(std::istream& in, std::vector<std::pair<int, TeamEntry>>& rows, std::vector<std::string>& problems) {
  std::string line;
  std::vector<std::string> fields;
  for (int number = 1; std::getline(in, line); ++number) {
    if (Trim(line).empty()) continue;
    // Lines are cut before quotes are looked at, so a quoted field cannot run over a line end.
    if (!SplitCsvLine(line, fields)) {
      problems.push_back("line " + std::to_string(number) + ": a quote is not closed");
      continue;
    }
    if (fields.size() != 2) {
      problems.push_back("line " + std::to_string(number) + ": expected sport,name");
      continue;
    }
    TeamEntry entry{Trim(fields[0]), Trim(fields[1])};
    // Only the file's very first line can be a header; after a blank line it is read as a team and
    // fails on its sport.
    if (number == 1 && entry.sport == "sport" && entry.name == "name") continue;
    rows.push_back({number, std::move(entry)});
  }
}

void ReadJson(const std::string& text, std::vector<std::pair<int, TeamEntry>>& rows,
              std::vector<std::string>& problems) {
  // With exceptions off, broken JSON gives a discarded value, which is no array and so ends in the
  // problem below.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json* list = &root;
  if (root.is_object() && root.contains("teams")) list = &root["teams"];
  if (!list->is_array()) {
    problems.push_back("expected a JSON array of teams, or an object with a \"teams\" array");
    return;
  }
  int number = 0;
  for (const nlohmann::json& item : *list) {
    ++number;
    if (!item.is_object() || !item.contains("sport") || !item.contains("name") || !item["sport"].is_string() ||
        !item["name"].is_string()) {
      problems.push_back("team " + std::to_string(number) + ": expected {\"sport\": text, \"name\": text}");
      continue;
    }
    rows.push_back({number, {Trim(item["sport"].get<std::string>()), Trim(item["name"].get<std::string>())}});
  }
}

}  // namespace

const std::vector<std::string>& TeamSports() {
  static const std::vector<std::string> kSports{"Handball", "Basketball", "Volleyball", "Unihockey"};
  return kSports;
}

bool ReadTeamFile(const std::filesystem::path& file, std::size_t maxNameLength, std::vector<TeamEntry>& teams,
                  std::vector<std::string>& problems) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problems.push_back("cannot read " + file.string());
    return false;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  const bool json =
      file.extension() == ".json" || (first != std::string::npos && (text[first] == '[' || text[first] == '{'));

  std::vector<std::pair<int, TeamEntry>> rows;
  if (json) {
    ReadJson(text, rows, problems);
  } else {
    std::istringstream lines(text);
    ReadCsv(lines, rows, problems);
  }
  const char* unit = json ? "team " : "line ";
  // Names are compared across sports, so one name under both Handball and Volleyball counts as
  // listed twice. Matching is exact after trimming.
  std::set<std::string> seen;
  for (auto& [number, entry] : rows) {
    const std::string where = unit + std::to_string(number) + ": ";
    const auto& sports = TeamSports();
    if (std::find(sports.begin(), sports.end(), entry.sport) == sports.end())
      problems.push_back(where + "unknown sport '" + entry.sport + "' (Handball, Basketball, Volleyball or Unihockey)");
    else if (entry.name.empty() || !IsCleanText(entry.name, maxNameLength))
      problems.push_back(where + "the name must be text of 1 to " + std::to_string(maxNameLength) + " characters");
    else if (!seen.insert(entry.name).second)
      problems.push_back(where + "the team '" + entry.name + "' is listed twice");
    else
      teams.push_back(std::move(entry));
  }
  // One bad row empties the list, including anything the caller had in it; a problem already
  // present on entry has the same effect.
  if (!problems.empty()) teams.clear();
  return problems.empty();
}

}  // namespace leaderboard
