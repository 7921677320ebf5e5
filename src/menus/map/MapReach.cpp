/*
 * Turns the event phase, the count of finished levels and the list's length into map indices,
 * without any state.
 */
#include "MapReach.hpp"

#include <algorithm>

namespace dw {

namespace {
constexpr int kLimitUntilEventEnds = 8;
constexpr int kLimitAfterEvent = 9;
}  // namespace

int ReachableLimitFor(EventWindowPhase phase) {
  return phase == EventWindowPhase::After ? kLimitAfterEvent : kLimitUntilEventEnds;
}

int HighestUnlockedIndex(int levelCompleteCount, int limit, int levelCount) {
  // With 3 levels finished, limit 8 and 10 levels, min(8, 3) gives 3: places 0 to 3 are open.
  return ClampMapIndex(std::min(limit, levelCompleteCount), levelCount, limit);
}

int ClampMapIndex(int stored, int levelCount, int limit) {
  const int highest = std::min(levelCount - 1, limit);
  // An empty list makes this -1, and std::clamp must not be given a high bound below its low one.
  if (highest < 0) return 0;
  return std::clamp(stored, 0, highest);
}

}  // namespace dw
