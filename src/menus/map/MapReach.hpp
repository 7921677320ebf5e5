#pragma once
#include "core/Date.hpp"

namespace dw {

/// How far the level map reaches: the highest index the player may scroll to in each phase of the event
/// window. Nine places (0..8) until the event ends, all ten from the day it ends.
[[nodiscard]] int ReachableLimitFor(EventWindowPhase phase);

/// The highest unlocked index: finishing any N levels opens the first N + 1 places, never past `limit` nor
/// past the last of `levelCount` levels.
[[nodiscard]] int HighestUnlockedIndex(int levelCompleteCount, int limit, int levelCount);

/// A stored map index made safe to index the level list with: within 0 .. the smaller of the last index of
/// `levelCount` levels and `limit`. An edited or old preferences file, or a shorter list, can hold anything.
[[nodiscard]] int ClampMapIndex(int stored, int levelCount, int limit);

}  // namespace dw
