#pragma once

namespace dw::autopilot {

/// How plans are ranked: any safe plan above any unsafe one (an unsafe one by how long it lasts), then what it
/// takes, less a little for each press, plus the room it keeps from the obstacles.
constexpr float kUnsafe = -1000.0f;
constexpr float kPressCost = 0.3f;
constexpr float kClearanceWeight = 2.0f;
/// A cyclist that throws its bike runs slower until it has it again, and must land on it: worth it only when
/// the hop alone does not do.
constexpr float kThrowCost = 1.0f;

constexpr float PressCost(int presses) { return kPressCost * static_cast<float>(presses); }

}  // namespace dw::autopilot
