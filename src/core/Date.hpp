#pragma once
#include <ctime>

namespace dw {

/// A calendar day, standing for midnight at its start in the device's local time.
struct Date {
  int Year = 2000;
  /// 1 to 12.
  int Month = 1;
  int Day = 1;

  /// Midnight at the start of the day, local time.
  [[nodiscard]] std::time_t Midnight() const;

  template <class V>
  void Fields(V& v) {
    v("Year", Year);
    v("Month", Month);
    v("Day", Day);
  }
};

/// Where a moment lies against an event window [start, end).
enum class EventWindowPhase { Before, Inside, After };

/// Before the start's midnight, inside (start <= now < end), or from the end's midnight on.
EventWindowPhase PhaseOf(const Date& start, const Date& end, std::time_t now);

}  // namespace dw
