/*
 * Appends JSON records, one per line, to a file or to standard output. Event puts its name into
 * the details and passes them to Write, which stamps the time, serializes the record before taking
 * the lock, and flushes before releasing it, so threads sharing one log do not mix their lines.
 */
#include "AccessLog.hpp"

#include <chrono>
#include <ctime>
#include <stdexcept>

namespace leaderboard {

AccessLog::AccessLog(const std::filesystem::path& file) {
  if (file.empty()) {
    out_ = stdout;
    return;
  }
  out_ = std::fopen(file.c_str(), "a");
  if (!out_) throw std::runtime_error("cannot open the access log " + file.string());
  owned_ = true;
}

AccessLog::~AccessLog() {
  // A stream opened by the constructor is closed here; standard output belongs to the process and
  // stays open.
  if (owned_) std::fclose(out_);
}

std::string AccessLog::Now() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The remainder keeps the part below one second: a count ending in 5123 ms gives 123, printed as
  // ".123Z".
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}

void AccessLog::Write(nlohmann::json record) {
  record["time"] = Now();
  // Anything that is not valid UTF-8 (a path someone typed) is written with replacement characters.
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::lock_guard lock(lock_);
  std::fputs(line.c_str(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}

void AccessLog::Event(const std::string& name, nlohmann::json details) {
  details["event"] = name;
  Write(std::move(details));
}

}  // namespace leaderboard
