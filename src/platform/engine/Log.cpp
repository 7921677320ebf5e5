/*
 * Sends each line to the installed sink, or to stderr with a level prefix when there is none,
 * unless logging is off.
 */
#include "Log.hpp"

#include <cstdio>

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

void Log::Write(LogLevel level, std::string_view line) {
  if (!gEnabled) return;
  if (gSink) {
    gSink(level, line);
    return;
  }
  // The explicit length matters because a string_view need not end in a null.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

}  // namespace dw
