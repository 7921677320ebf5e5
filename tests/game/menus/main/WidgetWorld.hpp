#pragma once
#include <ctime>

#include "core/Date.hpp"

namespace dw::test {

/// Local time at a given hour of a day (what the profile page and the event window compare with).
inline std::time_t LocalTime(int year, int month, int day, int hour = 12, int minute = 0) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

}  // namespace dw::test
