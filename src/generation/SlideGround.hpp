#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameObject.hpp"

namespace dw {

/// The sliding character's rule for a segment: it tells floors from stairs by their tags, so every piece of
/// ground must be a "Floor" (run on foot) or a "Stair" (slid down), and a flight must be no steeper than the
/// slide follows. One problem per piece, naming it.
std::vector<std::string> SlideGroundProblems(const GameObject& segment);

}  // namespace dw
