/*
 * Checks that a swimmer can get through a segment's hazards, both on breath and on space.
 * SwimReach::Of first turns the swimmer's settings into seconds, sizes and a leap height;
 * SwimProblems then collects hazards, ground and air bubbles and sweeps the segment from left to
 * right in narrow columns. Two states run through the sweep, one for a blocked surface and one for
 * a closed column, and each reports when its stretch ends.
 */
#include "SwimReach.hpp"

#include <algorithm>
#include <cstdio>

#include "characters/AirBubble.hpp"
#include "characters/DWSwimmer.hpp"
#include "objects/DWKillsPlayerOnTouch.hpp"
#include "objects/props/Buoys.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw {

namespace {
struct Box {
  float x0, x1, y0, y1;
};
// Columns the water is looked at in, along the segment.
constexpr float kColumn = 0.1f;

std::string Format(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
  return text;
}

// The touch box of a hazard, `offset` from where it stands in the template.
void AddHazard(const DWKillsPlayerOnTouch& hazard, Vector3 offset, std::vector<Box>& out) {
  const Collider2D* touch = hazard.triggerCollider.Get();
  // Without an assigned trigger, a collider on the object or its children stands in; a hazard with
  // neither adds no box.
  if (!touch) touch = hazard.GetComponentInChildren<Collider2D>(true);
  if (!touch) return;
  const ColliderBounds b = touch->bounds();
  out.push_back({b.min().x + offset.x, b.max().x + offset.x, b.min().y + offset.y, b.max().y + offset.y});
}

void Collect(const GameObject& object, std::vector<Box>& hazards, std::vector<Box>& ground,
             std::vector<std::pair<float, float>>& air, float breathTick) {
  if (const auto* hazard = object.GetComponent<DWKillsPlayerOnTouch>()) AddHazard(*hazard, {}, hazards);
  // A buoy spawner's buoy is made only when its segment appears: it is looked at in its template.
  if (const auto* spawner = object.GetComponent<SpawnBuoy>(); spawner && spawner->Buoy) {
    if (const auto* hazard = spawner->Buoy->root().GetComponent<DWKillsPlayerOnTouch>()) {
      const GameObject* at = spawner->BuoyPositon.Get();
      // The template's bounds lie where the template stands, so its root position is taken off.
      // With the template at x 2, its box from 1.5 to 2.5 and the spawn point at 30, the offset is
      // 28 and the box lands at 29.5 to 30.5.
      const Vector3 place = (at ? at->transform().position() : object.transform().position()) -
                            spawner->Buoy->root().transform().position();
      AddHazard(*hazard, place, hazards);
    }
  }
  // The bonus is converted to seconds of breath: a bonus of 10 at a tick of 2 is worth 5 s. The
  // lower bound keeps a zero tick from dividing by zero.
  if (const auto* bubble = object.GetComponent<AirBubble>())
    air.emplace_back(bubble->transform().position().x, bubble->breathingBonus / std::max(breathTick, 1e-6f));
  // Ground that carries a Rigidbody2D is left out, so it does not raise the bed.
  if (object.layer() == PhysicsLayers::LayerIndex("Ground") && !object.GetComponent<Rigidbody2D>())
    for (const Collider2D* c : object.GetComponents<Collider2D>())
      if (!c->isTrigger()) {
        const ColliderBounds b = c->bounds();
        ground.push_back({b.min().x, b.max().x, b.min().y, b.max().y});
      }
  for (const Transform* child : object.transform().children())
    Collect(child->gameObject(), hazards, ground, air, breathTick);
}
}  // namespace

SwimReach SwimReach::Of(const DWSwimmer& swimmer) {
  SwimReach r;
  r.breathSeconds = swimmer.breathingMax / std::max(swimmer.breathingTick, 1e-6f);
  r.breathTick = swimmer.breathingTick;
  r.waterLine = swimmer.waterLine;
  r.tolerance = swimmer.tolerance;
  if (const Collider2D* body = swimmer.GetComponent<Collider2D>()) {
    const ColliderBounds b = body->bounds();
    r.width = b.size().x;
    r.height = b.size().y;
  }
  float gravity = 9.81f;
  if (const Rigidbody2D* body = swimmer.GetComponent<Rigidbody2D>()) gravity *= std::max(body->gravityScale(), 0.05f);
  // The lower of the two speeds limits the leap, whose height is v² / 2g: 6 units per second under
  // a gravity of 9.81 gives about 1.83. The floor on the gravity scale above keeps this finite.
  const float rise = std::min(swimmer.jumpForceAboveWater, swimmer.maxDolphinJumpVelocity);
  r.leap = rise * rise / (2.0f * gravity);
  return r;
}

std::vector<std::string> SwimProblems(const GameObject& segment, const SwimReach& swimmer, float slowestSpeed) {
  std::vector<Box> hazards, ground;
  std::vector<std::pair<float, float>> air;
  Collect(segment, hazards, ground, air, swimmer.breathTick);
  std::vector<std::string> problems;
  // The sweep takes its limits from the hazards, so front() below needs at least one.
  if (hazards.empty()) return problems;
  float left = hazards.front().x0, right = hazards.front().x1;
  for (const Box& h : hazards) left = std::min(left, h.x0), right = std::max(right, h.x1);
  const float bandLow = swimmer.waterLine - swimmer.tolerance, bandHigh = swimmer.waterLine + swimmer.tolerance;
  const float reachTop = bandHigh + swimmer.leap;
  // One bed height serves the whole segment: the highest ground top below the water line. With the
  // line at 0 and tops at -6, -4 and 2, the bed is -4.
  float bed = -1e9f;
  for (const Box& g : ground) bed = std::max(bed, g.y1 < swimmer.waterLine ? g.y1 : bed);

  // Walk the segment in columns: where the surface band is blocked a dive must last, and where no gap as tall as
  // the swimmer is left between the bed and the top of its leap nothing gets through.
  float blockedFrom = 0.0f;
  bool blocked = false;
  bool walled = false;
  float wallAt = 0.0f;
  const auto endDive = [&](float to) {
    // The swimmer's whole body must clear both ends, so its width is added: blocked from 10 to 16
    // with width 1 makes 7 units, or 2 s at speed 3.5 before the overhead. Bubbles up to one width
    // outside the stretch count too.
    const float stretch = to - blockedFrom + swimmer.width;
    float bonus = 0.0f;
    for (const auto& [x, seconds] : air)
      if (x >= blockedFrom - swimmer.width && x <= to + swimmer.width) bonus += seconds;
    const float seconds = stretch / std::max(slowestSpeed, 1e-3f) + swimmer.diveOverhead;
    if (seconds > swimmer.breathSeconds + bonus)
      problems.push_back("a dive under " + Format(stretch) + " units of blocked surface from x " + Format(blockedFrom) +
                         " takes " + Format(seconds) + " s at speed " + Format(slowestSpeed) +
                         ", longer than the swimmer's breath (" + Format(swimmer.breathSeconds + bonus) + " s)");
  };
  // Going one column past the last hazard lets open stretches end inside the loop.
  for (float x = left; x <= right + kColumn; x += kColumn) {
    std::vector<std::pair<float, float>> closed;
    for (const Box& h : hazards)
      if (x >= h.x0 && x <= h.x1) closed.emplace_back(h.y0, h.y1);
    // The band is widened downwards by half the body. With the water line at 0, tolerance 0.2 and
    // height 1, a hazard blocks if it reaches into -0.7 to 0.2.
    const bool bandBlocked = std::any_of(closed.begin(), closed.end(), [&](const auto& c) {
      return c.first < bandHigh && c.second > bandLow - swimmer.height * 0.5f;
    });
    if (bandBlocked && !blocked) blockedFrom = x;
    if (!bandBlocked && blocked) endDive(x);
    blocked = bandBlocked;
    // The open heights from the bed to the top of a leap: the tallest gap must fit the swimmer.
    std::sort(closed.begin(), closed.end());
    // Without ground the bed is a huge negative number, so the search starts at most 20 below the
    // band.
    float from = std::max(bed, bandLow - 20.0f), tallest = 0.0f;
    // Sorted boxes are climbed from below, and the max keeps an overlapped box from lowering the
    // start. From a bed at -4 with a reach of 2, boxes -4 to -1 and 0 to 3 leave a tallest gap of
    // 1, too small for a height of 1.2.
    for (const auto& [y0, y1] : closed) {
      tallest = std::max(tallest, std::min(y0, reachTop) - from);
      from = std::max(from, y1);
    }
    tallest = std::max(tallest, reachTop - from);
    if (tallest < swimmer.height && !walled) {
      walled = true;
      wallAt = x;
    } else if (tallest >= swimmer.height && walled) {
      walled = false;
      problems.push_back("the water is closed from the bed to above the swimmer's leap from x " + Format(wallAt) +
                         " to " + Format(x));
    }
  }
  // Closes a dive still open after the last column, which would otherwise go unreported.
  if (blocked) endDive(right);
  return problems;
}

}  // namespace dw
