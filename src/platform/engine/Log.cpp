/*
 * Passes each line through one process-wide switch and a length cut, then to the installed sink or
 * else stderr.
 */
#include "Log.hpp"

#include <cstdio>
#include <string>

namespace dw {
namespace {
bool gEnabled = true;
Log::Sink gSink;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
  }
  return "";
}
}  // namespace

void Log::SetEnabled(bool enabled) { gEnabled = enabled; }
bool Log::Enabled() { return gEnabled; }
void Log::SetSink(Sink sink) { gSink = std::move(sink); }

std::string ShortForLog(std::string_view value, std::size_t longest) {
  if (value.size() <= longest) return std::string(value);
  // The dots come on top of the limit: 100 characters with longest 80 give 83.
  return std::string(value.substr(0, longest)) + "...";
}

void Log::Write(LogLevel level, std::string_view line) {
  if (!gEnabled) return;
  // Declared outside the branch because line may point into it until the output below.
  std::string cut;
  if (line.size() > kLongestLine) {
    cut = std::string(line.substr(0, kLongestLine)) + "... (" + std::to_string(line.size() - kLongestLine) +
          " more characters)";
    line = cut;
  }
  if (gSink) {
    gSink(level, line);
    return;
  }
  // The precision bounds the read, since a view need not end in a null.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

}  // namespace dw
