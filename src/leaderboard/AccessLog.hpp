#pragma once
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace leaderboard {

/// The service's log: one JSON object per line (a request with its time, address, method, path, status,
/// size, duration and, when it was refused, why; or a service event). Bodies, e-mail addresses and
/// secrets are never written.
class AccessLog {
 public:
  /// Appends to `file`, or writes to the standard output when it is empty; throws std::runtime_error when
  /// the file cannot be opened.
  explicit AccessLog(const std::filesystem::path& file = {});
  ~AccessLog();
  AccessLog(const AccessLog&) = delete;

  /// Writes one record with its "time" added (UTC, milliseconds).
  void Write(nlohmann::json record);
  /// A service event: {"event": name, ...details}.
  void Event(const std::string& name, nlohmann::json details = nlohmann::json::object());

  /// The current UTC time as "YYYY-MM-DDTHH:MM:SS.mmmZ".
  static std::string Now();

 private:
  std::FILE* out_ = nullptr;
  bool owned_ = false;
  std::mutex lock_;
};

}  // namespace leaderboard
