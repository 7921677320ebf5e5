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

// The parser ends its explanation with the token it last read ("; last read: '\"hunter2'"). That token can be
// any value of the file, a password among them, so it never reaches a message: the line and what was expected
// are enough to find the fault.
std::string_view WithoutLastRead(std::string_view message) {
  const std::size_t lastRead = message.find("; last read:");
  return lastRead == std::string_view::npos ? message : message.substr(0, lastRead);
}

std::size_t LineAt(std::string_view text, std::size_t byte) {
  // The parser counts bytes from 1, up to and including the one it stopped at. A text that ends too early is
  // told at its last line that has anything on it, not at the empty one after the final line end.
  std::size_t end = std::min(text.size(), byte > 0 ? byte - 1 : 0);
  if (end == text.size())
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// The reader's explanation of an error that is not tied to a place ("[json.exception.out_of_range.406] number
// overflow parsing '1e999'"), without its prefix and cut short: it may quote the value.
std::string Explanation(std::string_view message) {
  constexpr std::size_t kLongest = 120;
  const std::size_t prefix = message.find("] ");
  if (prefix != std::string_view::npos) message.remove_prefix(prefix + 2);
  if (message.size() <= kLongest) return std::string(message);
  return std::string(message.substr(0, kLongest)) + "...";
}

// The byte at which arrays and objects first nest deeper than kMaxJsonDepth, outside strings; npos if never.
std::size_t FirstTooDeep(std::string_view text) {
  std::size_t depth = 0;
  bool inString = false, escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return i;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string& error) {
  if (const std::size_t tooDeep = FirstTooDeep(text); tooDeep != std::string_view::npos) {
    error = "line " + std::to_string(LineAt(text, tooDeep + 1)) + ": arrays and objects nest deeper than " +
            std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    error =
        "line " + std::to_string(LineAt(text, e.byte)) + ": " + Explanation(WithoutLastRead(WhatWasExpected(e.what())));
  } catch (const Json::exception& e) {
    error = Explanation(e.what());
  } catch (const std::bad_alloc&) {
    error = "too large to hold in memory";
  }
  return std::nullopt;
}

bool ReadFileText(const std::filesystem::path& path, std::string& text, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    // A folder opens like a file here and then reads as nothing.
    error = "is a folder, not a file";
    return false;
  }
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
  std::string error;
  std::optional<Json> json = ParseJson(text, error);
  if (!json) {
    // "line N: ..." reads "<file>:N: malformed JSON: ..."; an error tied to no line reads "<file>: malformed ...".
    if (error.rfind("line ", 0) == 0) {
      const std::size_t colon = error.find(": ");
      Log::Error(source, ":", error.substr(5, colon - 5), ": malformed JSON: ", error.substr(colon + 2),
                 Otherwise(otherwise));
    } else {
      Log::Error(source, ": malformed JSON: ", error, Otherwise(otherwise));
    }
  }
  return json;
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
