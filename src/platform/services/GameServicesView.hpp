#pragma once
#include <string_view>

namespace dw {

/// A screen that shows the game services' records of one level: its leaderboard's best scores and the
/// achievements. The end screens tell it which leaderboard through SetLeaderboard; a display component
/// implements this beside its own base.
class GameServicesView {
 public:
  virtual ~GameServicesView() = default;
  /// The leaderboard to show from now on ("LeaderboardCity").
  virtual void SetLeaderboard(std::string_view leaderboardId) = 0;
};

}  // namespace dw
