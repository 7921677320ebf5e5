#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

using Json = nlohmann::json;

// Every data file the game reads goes through these, so a file that cannot be read is told the same way
// everywhere: "<file>: cannot be opened", and a malformed one "<file>:<line>: malformed JSON: <what the
// reader expected there>", followed by what the game does instead when the caller says.

/// Reads a whole file; false (and the reason in `error`, "cannot be opened" or "cannot be read") when it cannot.
bool ReadFileText(const std::filesystem::path& path, std::string& text, std::string& error);

/// Parses JSON read from `source`; when it is malformed, logs one line naming the file, the line and what was
/// expected there (then "; <otherwise>" when given), and returns nothing.
std::optional<Json> ParseJsonText(std::string_view text, const std::string& source, std::string_view otherwise = {});

/// Reads and parses the JSON file at `path`, logging either failure in the same form under the name `source`
/// (the path itself, or the file's name in the data tree).
std::optional<Json> ReadJsonFile(const std::filesystem::path& path, const std::string& source,
                                 std::string_view otherwise = {});

}  // namespace dw
