/*
 * Gathers the touch components of a segment, then pairs each slowing obstacle with each deadly
 * hazard and compares the gap between them with the distance rolled during the stun.
 * SlowPlayerOnTouch objects sit in the same list as the hazards, and a cast tells the two apart.
 * Only positions along x count; height plays no part.
 */
#include "StunRoom.hpp"

#include <algorithm>
#include <iomanip>
#include <memory>
#include <sstream>

#include "objects/DWKillsPlayerOnTouch.hpp"
#include "objects/SlowPlayerOnTouch.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/TypeCast.hpp"
#include "platform/physics/BoxCollider2D.hpp"

namespace dw {

namespace {

struct Span {
  float left, right;
};

// Where an object's touch box lies along the segment: its trigger's box, or its own position without one.
Span TouchSpan(const DWKillsPlayerOnTouch& object, float segmentX) {
  // Subtracting the segment's own x makes the reported positions relative to the segment, wherever
  // it stands.
  const float x = object.transform().position().x - segmentX;
  if (const BoxCollider2D* touch = object.triggerCollider.Get()) {
    const float centre = touch->transform().position().x - segmentX + touch->offset().x;
    return {centre - touch->size().x * 0.5f, centre + touch->size().x * 0.5f};
  }
  return {x, x};
}

// The list holds plain pointers into the segment's components, so it is valid only while the
// segment is left unchanged.
void Collect(GameObject& object, std::vector<DWKillsPlayerOnTouch*>& into) {
  for (const std::unique_ptr<Component>& component : object.components())
    if (auto* touch = TypeCast<DWKillsPlayerOnTouch>(component.get())) into.push_back(touch);
  for (Transform* child : object.transform().children()) Collect(child->gameObject(), into);
}

std::string Format(float value) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(2) << value;
  return out.str();
}

}  // namespace

std::vector<std::string> StunRoomProblems(GameObject& segment, float stunSeconds) {
  std::vector<DWKillsPlayerOnTouch*> touches;
  Collect(segment, touches);
  const float segmentX = segment.transform().position().x;
  std::vector<std::string> problems;
  for (const DWKillsPlayerOnTouch* slow : touches) {
    const auto* slowing = TypeCast<const SlowPlayerOnTouch>(slow);
    if (!slowing) continue;
    const Span bump = TouchSpan(*slow, segmentX);
    // A negative speed counts as zero, which leaves no reach and so no problem for that obstacle.
    const float reach = std::max(slowing->speedOnTouch, 0.0f) * stunSeconds;
    for (const DWKillsPlayerOnTouch* hazard : touches) {
      if (TypeCast<const SlowPlayerOnTouch>(hazard)) continue;
      const Span deadly = TouchSpan(*hazard, segmentX);
      const float room = deadly.left - bump.right;
      // With speed 3 and a stun of 0.5 s the reach is 1.5: a hazard starting 1.2 past the obstacle
      // is reported, one at exactly 1.5 is not. A negative room means the hazard starts before the
      // obstacle ends, and such pairs are passed over.
      if (room >= 0.0f && room < reach)
        problems.push_back("the hazard at x " + Format(deadly.left) + " stands " + Format(room) +
                           " behind the slowing obstacle at x " + Format(bump.right) + ", within the " + Format(reach) +
                           " a bumped racer rolls while it is stunned");
    }
  }
  return problems;
}

}  // namespace dw
