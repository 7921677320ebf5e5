#pragma once
#include <charconv>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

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
  // A line is put together in one buffer per thread that keeps its room, so a line logged every jump costs no
  // allocation once the buffer has grown; text and numbers read as a stream would print them.
  template <class... Args>
  static std::string_view Join(const Args&... args) {
    thread_local std::string line;
    line.clear();
    (Append(line, args), ...);
    return line;
  }
  template <class T>
  static void Append(std::string& line, const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      line.append(std::string_view(value));
    } else if constexpr (std::is_same_v<T, char>) {
      line.push_back(value);
    } else if constexpr (std::is_same_v<T, bool>) {
      line.push_back(value ? '1' : '0');
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, signed char> &&
                         !std::is_same_v<T, unsigned char>) {
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
      line.append(digits, end);
    } else if constexpr (std::is_floating_point_v<T>) {
      char digits[32];
      const int n = std::snprintf(digits, sizeof digits, "%g", static_cast<double>(value));
      if (n > 0) line.append(digits, static_cast<std::size_t>(n));
    } else {
      std::ostringstream out;
      out << value;
      line.append(out.str());
    }
  }
};

/// `value` as a log line quotes it: at most `longest` characters, the rest replaced by "...".
[[nodiscard]] std::string ShortForLog(std::string_view value, std::size_t longest = 80);

}  // namespace dw
