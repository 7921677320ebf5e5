/*
 * Checks an end segment for purchases the player could make but never pay for. It gathers the
 * positions of check-outs, purchases and goal lines from the whole object tree, finds the last
 * check-out before the nearest goal, and describes what lies between the two. An empty result
 * means no problem was found.
 */
#include "CheckoutReach.hpp"

#include <algorithm>
#include <iomanip>
#include <limits>
#include <memory>
#include <sstream>

#include "objects/CarPurchase.hpp"
#include "objects/Purchase.hpp"
#include "objects/ReachGoalOnTouch.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/TypeCast.hpp"

namespace dw {

namespace {

// Where along the segment each check-out, purchase and goal line stands.
struct Placed {
  // Offsets in x from the segment's origin, in the order the tree is walked.
  std::vector<float> checkouts, purchases, goals;
};

void Collect(GameObject& object, float segmentX, Placed& into) {
  const float x = object.transform().position().x - segmentX;
  // An object with several of these components enters its position in each matching list.
  for (const std::unique_ptr<Component>& component : object.components()) {
    if (TypeCast<CarPurchase>(component.get())) into.checkouts.push_back(x);
    if (TypeCast<Purchase>(component.get())) into.purchases.push_back(x);
    if (TypeCast<ReachGoalOnTouch>(component.get())) into.goals.push_back(x);
  }
  for (Transform* child : object.transform().children()) Collect(child->gameObject(), segmentX, into);
}

std::string Format(float value) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(2) << value;
  return out.str();
}

}  // namespace

std::vector<std::string> CheckoutProblems(GameObject& endSegment) {
  Placed placed;
  Collect(endSegment, endSegment.transform().position().x, placed);
  // Without a goal line the run ends at the segment's far side; the missing line is a problem of its own.
  const float goal = placed.goals.empty() ? std::numeric_limits<float>::infinity()
                                          : *std::min_element(placed.goals.begin(), placed.goals.end());
  // Minus infinity stands for no check-out found. One exactly at the goal does not count, as the
  // comparison is strict.
  float lastCheckout = -std::numeric_limits<float>::infinity();
  for (float x : placed.checkouts)
    if (x < goal) lastCheckout = std::max(lastCheckout, x);
  std::vector<std::string> problems;
  if (lastCheckout == -std::numeric_limits<float>::infinity()) {
    problems.push_back("has no check-out before its goal line: what the caddy holds at the end is never paid");
    // Stops here, or the one missing check-out would be reported again for each purchase before
    // the goal.
    return problems;
  }
  // Sorted so that the problems are listed in the order a run meets them.
  std::sort(placed.purchases.begin(), placed.purchases.end());
  // With check-outs at 10, 30 and 45 and the goal at 40, the last usable one is at 30: a purchase
  // at 35 is reported, those at 20 and 42 are not.
  for (float x : placed.purchases)
    if (x > lastCheckout && x < goal)
      problems.push_back("the purchase at x " + Format(x) + " lies past the last check-out (x " + Format(lastCheckout) +
                         ") before the goal line: it is never paid");
  return problems;
}

}  // namespace dw
