#include "DataFile.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "Log.hpp"

namespace dw {
namespace {

std::string Otherwise(std::string_view otherwise) {
  return otherwise.empty() ? std::string() : "; " + std::string(otherwise);
}

// The parser's own explanation without its prefix ("[json.exception.parse_error.101] parse error at line 3,
// column 5: "): what it found and what it expected.
std::string_view WhatWasExpected(std::string_view message) {
  const std::size_t column = message.find("column ");
  const std::size_t colon = column == std::string_view::npos ? column : message.find(": ", column);
  return colon == std::string_view::npos ? message : message.substr(colon + 2);
}

std::size_t LineAt(std::string_view text, std::size_t byte) {
  // The parser counts bytes from 1, up to and including the one it stopped at. A text that ends too early is
  // told at its last line that has anything on it, not at the empty one after the final line end.
  std::size_t end = std::min(text.size(), byte > 0 ? byte - 1 : 0);
  if (end == text.size())
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

}  // namespace

bool ReadFileText(const std::filesystem::path& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    error = "cannot be read";
    return false;
  }
  text = std::move(buffer).str();
  return true;
}

std::optional<Json> ParseJsonText(std::string_view text, const std::string& source, std::string_view otherwise) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    Log::Error(source, ":", LineAt(text, e.byte), ": malformed JSON: ", WhatWasExpected(e.what()),
               Otherwise(otherwise));
    return std::nullopt;
  }
}

std::optional<Json> ReadJsonFile(const std::filesystem::path& path, const std::string& source,
                                 std::string_view otherwise) {
  std::string text, error;
  if (!ReadFileText(path, text, error)) {
    Log::Error(source, ": ", error, Otherwise(otherwise));
    return std::nullopt;
  }
  return ParseJsonText(text, source, otherwise);
}

}  // namespace dw
