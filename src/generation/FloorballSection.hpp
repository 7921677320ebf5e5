#pragma once
#include <string>
#include <vector>

#include "SegmentFloor.hpp"
#include "platform/engine/GameObject.hpp"

namespace dw {

/// What a sports hall segment played in floorball asks of a runner that cannot jump there: from its floorball
/// start panel to its last player of the other team the court must be unbroken, and every player on it must
/// let a dashing runner through. One line per problem; none for a segment without a floorball panel.
std::vector<std::string> FloorballSectionProblems(const GameObject& segment, const SegmentFloor& floor);

}  // namespace dw
