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

/// How deep arrays and objects may nest in any JSON the game reads. No file of ours comes near it; deeper input
/// is refused before anything walks it, since copying, merging and reading a tree all recurse.
inline constexpr std::size_t kMaxJsonDepth = 256;

/// Parses `text` without logging: the value, or nothing and the reason in `error` ("line N: what was wrong").
/// Every error of the reader is caught (malformed text, a number it cannot hold such as 1e999), and nesting
/// deeper than kMaxJsonDepth is refused.
std::optional<Json> ParseJson(std::string_view text, std::string& error);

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
