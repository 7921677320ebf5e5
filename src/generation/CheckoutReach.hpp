#pragma once
#include <string>
#include <vector>

namespace dw {

class GameObject;

/// The store's check-outs pay what the shopper's caddy holds; what it holds when the run ends is lost. A level
/// whose runner carries a caddy therefore needs a check-out in its end segment before the goal line, and no
/// purchase between that last check-out and the goal line: one line per fault in `endSegment`.
std::vector<std::string> CheckoutProblems(GameObject& endSegment);

}  // namespace dw
