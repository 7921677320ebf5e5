/*
 * Decides from the next level's name and two dates whether the goal screen offers that level.
 */
#include "NextLevelGate.hpp"

namespace dw {

bool NextLevelButtonShown(std::string_view nextLevel, const Date& startDate, const Date& endDate, std::time_t now) {
  if (nextLevel.empty()) return false;
  if (nextLevel != kIndoorSportsLevel) return true;
  // The later date decides: with 1 June and 10 June, the level opens at midnight starting 10 June.
  return now >= startDate.Midnight() && now >= endDate.Midnight();
}

}  // namespace dw
