#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace dw {

enum class LogLevel { Info, Warning, Error };

/// The engine log: one line per message, switched on or off as a whole (start-up decides).
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void SetEnabled(bool enabled);
  static bool Enabled();
  /// Replaces where lines go (stderr by default); an empty sink restores the default.
  static void SetSink(Sink sink);
  /// Writes one line; a line longer than kLongestLine is cut there (a value quoted whole could be megabytes).
  static void Write(LogLevel level, std::string_view line);
  static constexpr std::size_t kLongestLine = 600;

  template <class... Args>
  static void Info(const Args&... args) {
    if (Enabled()) Write(LogLevel::Info, Join(args...));
  }
  template <class... Args>
  static void Warning(const Args&... args) {
    if (Enabled()) Write(LogLevel::Warning, Join(args...));
  }
  template <class... Args>
  static void Error(const Args&... args) {
    if (Enabled()) Write(LogLevel::Error, Join(args...));
  }

 private:
  template <class... Args>
  static std::string Join(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }
};

/// `value` as a log line quotes it: at most `longest` characters, the rest replaced by "...".
[[nodiscard]] std::string ShortForLog(std::string_view value, std::size_t longest = 80);

}  // namespace dw
