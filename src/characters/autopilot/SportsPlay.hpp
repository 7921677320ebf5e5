#pragma once

namespace dw {

class DWJumper;

namespace autopilot {

class LookAhead;

/// What the sports hall's runner does with the press in its current sport, as the autopilot plays it. Running
/// and basketball are plain jumps (a hoop is a pickup to jump for). In handball and volleyball the press that
/// uses the last jump throws, so the planner keeps to the jumps with lift, and the play adds the jump and the
/// throw toward the goal ahead. In floorball the press dashes: the planner's jumps do not exist, and the play
/// dashes through the players ahead and leaves the floor ball to be shot.
struct SportsPlay {
  /// The runner is the sports hall's.
  bool sports = false;
  /// Jumps with lift the planner may count on; -1 when the runner's own rules hold.
  int liftJumps = -1;
  /// The planner does not play this sport: the press below is the whole play.
  bool ownPress = false;
  /// Press the main action now.
  bool press = false;
};

/// The play for `runner` now, with `view` (the look ahead, scrolled to now) and the level's running speed.
SportsPlay PlaySports(const DWJumper& runner, const LookAhead& view, float speed);

}  // namespace autopilot
}  // namespace dw
