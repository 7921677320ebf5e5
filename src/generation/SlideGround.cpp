/*
 * Walks a segment's object tree and writes one sentence for ground whose tags the slide cannot
 * read and for stair lines that fall too steeply. The recursive Collect appends to a single list,
 * so problems come out parent before child.
 */
#include "SlideGround.hpp"

#include <cmath>
#include <sstream>

#include "characters/slopes/SlopeRules.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/physics/LayerTable.hpp"

namespace dw {

namespace {
// Rounds to one decimal for the messages: 36.87 becomes "36.9", while 45 stays "45".
std::string Number(float value) {
  std::ostringstream out;
  out << std::round(value * 10.0f) / 10.0f;
  return out.str();
}

void Collect(const GameObject& object, int groundLayer, std::vector<std::string>& problems) {
  if (object.layer() == groundLayer) {
    // One enabled, non-trigger collider is enough to make the object count as ground; an object
    // with only triggers needs no tag.
    bool solid = false;
    for (const Collider2D* collider : object.GetComponents<Collider2D>())
      solid = solid || (collider->enabled() && !collider->isTrigger());
    if (solid && !object.HasTag("Floor") && !object.HasTag("Stair"))
      problems.push_back("its ground " + object.name + " is tagged neither \"Floor\" nor \"Stair\": the sliding " +
                         "character would keep running or sliding across it as it came");
    if (object.HasTag("Stair"))
      for (const EdgeCollider2D* line : object.GetComponents<EdgeCollider2D>()) {
        const std::vector<Vector2>& points = line->points();
        for (std::size_t i = 1; i < points.size(); ++i) {
          const Vector2 a = points[i - 1], b = points[i];
          const float degrees = std::atan2(b.y - a.y, b.x - a.x) * math::kRad2Deg;
          // Falling to the right gives a negative angle, so steeper means smaller: a piece from
          // (0, 0) to (1, -1) is -45, and would be reported under a limit of -40. Rising pieces do
          // not count. The signs are flipped for the message.
          if (degrees < slopes::kSteepestDescent) {
            problems.push_back("its stair flight " + object.name + " falls " + Number(-degrees) +
                               " degrees, steeper than the " + Number(-slopes::kSteepestDescent) +
                               " the slide follows: the character would fall down it, not slide");
            // The first steep piece is enough, so a long flight is named once per line rather than
            // once per step.
            break;
          }
        }
      }
  }
  for (const Transform* child : object.transform().children()) Collect(child->gameObject(), groundLayer, problems);
}
}  // namespace

std::vector<std::string> SlideGroundProblems(const GameObject& segment) {
  std::vector<std::string> problems;
  Collect(segment, PhysicsLayers::LayerIndex("Ground"), problems);
  return problems;
}

}  // namespace dw
