#pragma once
#include <ctime>
#include <string_view>

#include "core/Date.hpp"

namespace dw {

/// The indoor-sports level opens from the goal screen only once its event is over.
inline constexpr std::string_view kIndoorSportsLevel = "LevelIndoorSports";

/// Whether the goal screen offers the next level `nextLevel` at `now`: never without a next level; for the
/// indoor-sports level only on or after both `startDate` and `endDate` (each from midnight starting that day).
[[nodiscard]] bool NextLevelButtonShown(std::string_view nextLevel, const Date& startDate, const Date& endDate,
                                        std::time_t now);

}  // namespace dw
