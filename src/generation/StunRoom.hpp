#pragma once
#include <string>
#include <vector>

namespace dw {

class GameObject;

/// A bump into a slowing obstacle stuns the chair racer: for its stun it cannot jump. A hazard that kills,
/// standing closer behind a slowing obstacle than the bumped racer travels while stunned (the obstacle's
/// speedOnTouch times `stunSeconds`), cannot be jumped by a racer who bumped: one line per such pair in `segment`.
std::vector<std::string> StunRoomProblems(GameObject& segment, float stunSeconds);

}  // namespace dw
