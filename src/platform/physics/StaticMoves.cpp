#include "StaticMoves.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dw {
namespace {
// Below this many moves of one step, teleporting them one by one costs less than a shift.
constexpr std::size_t kFewestForAShift = 8;
// Two moves share a step when they differ by less than this (float rounding of positions far apart).
constexpr float kSameStep = 1e-4f;

bool Near(b2Vec2 a, b2Vec2 b) { return std::fabs(a.x - b.x) < kSameStep && std::fabs(a.y - b.y) < kSameStep; }
}  // namespace

void StaticMoves::TeleportAll() {
  for (const Move& m : moves_) m.body->SetTransform(m.position, m.angle);
}

void StaticMoves::Apply(b2World& world) {
  if (moves_.size() < kFewestForAShift || world.IsLocked()) {
    TeleportAll();
    moves_.clear();
    return;
  }
  // The step most moves take: the first move's, unless fewer than half share it; then the middle or the last
  // move's (a thrown hazard or a body put in place may move on its own).
  const auto stepOf = [](const Move& m) { return m.position - m.body->GetPosition(); };
  const auto sharesStep = [](const Move& m, b2Vec2 step) {
    return m.angle == m.body->GetAngle() && Near(m.position - m.body->GetPosition(), step);
  };
  const auto countSharing = [&](b2Vec2 s) {
    return static_cast<std::size_t>(
        std::count_if(moves_.begin(), moves_.end(), [&](const Move& m) { return sharesStep(m, s); }));
  };
  b2Vec2 step = stepOf(moves_.front());
  std::size_t sharing = countSharing(step);
  if (2 * sharing <= moves_.size()) {
    for (std::size_t candidate : {moves_.size() / 2, moves_.size() - 1}) {
      const b2Vec2 s = stepOf(moves_[candidate]);
      if (const std::size_t n = countSharing(s); n > sharing) {
        sharing = n;
        step = s;
      }
    }
  }
  // Every body that does not take the step is put back after the shift: the shift must save more than that.
  const std::size_t putBack = static_cast<std::size_t>(world.GetBodyCount()) - sharing;
  if (sharing < kFewestForAShift || putBack >= sharing) {
    TeleportAll();
    moves_.clear();
    return;
  }

  // The moves that take the step are done by the shift; the others keep their order and go on their own.
  shifted_.Reset(sharing);
  others_.clear();
  for (const Move& m : moves_) {
    if (sharesStep(m, step))
      shifted_.Insert(m.body);
    else
      others_.push_back(m);
  }
  putBack_.clear();
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
    if (!shifted_.Contains(body)) putBack_.push_back({body, body->GetPosition(), body->GetAngle()});

  world.ShiftOrigin(-step);  // every body's position minus the new origin: plus the step
  for (const Move& m : putBack_) m.body->SetTransform(m.position, m.angle);
  // The shifted ones are where they were asked to be, give or take the rounding of the sum.
  for (const Move& m : others_) m.body->SetTransform(m.position, m.angle);
  moves_.clear();
}

void StaticMoves::BodySet::Reset(std::size_t count) {
  std::size_t size = 64;
  while (size < 4 * count) size *= 2;
  slots_.assign(size, nullptr);
}

std::size_t StaticMoves::BodySet::SlotOf(const b2Body* body) const {
  // Bodies are allocated a few dozen bytes apart: the address without its low bits, scrambled.
  const auto key = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(body) >> 4) * 0x9E3779B97F4A7C15ull;
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = (key >> 32) & mask;
  while (slots_[slot] && slots_[slot] != body) slot = (slot + 1) & mask;
  return slot;
}

void StaticMoves::BodySet::Insert(const b2Body* body) { slots_[SlotOf(body)] = body; }

bool StaticMoves::BodySet::Contains(const b2Body* body) const { return slots_[SlotOf(body)] == body; }

}  // namespace dw
