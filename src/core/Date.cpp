#include "Date.hpp"

namespace dw {

std::time_t Date::Midnight() const {
  std::tm local{};
  local.tm_year = Year - 1900;
  local.tm_mon = Month - 1;
  local.tm_mday = Day;
  local.tm_isdst = -1;  // let the C library decide whether summer time applies that day
  return std::mktime(&local);
}

EventWindowPhase PhaseOf(const Date& start, const Date& end, std::time_t now) {
  if (now < start.Midnight()) return EventWindowPhase::Before;
  if (now < end.Midnight()) return EventWindowPhase::Inside;
  return EventWindowPhase::After;
}

}  // namespace dw
