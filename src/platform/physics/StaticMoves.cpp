#include "StaticMoves.hpp"

#include <algorithm>
#include <cmath>

namespace dw {
namespace {
// Below this many moves of one step, teleporting them one by one costs less than a shift.
constexpr std::size_t kFewestForAShift = 8;
// Two moves share a step when they differ by less than this (float rounding of positions far apart).
constexpr float kSameStep = 1e-4f;

bool Near(b2Vec2 a, b2Vec2 b) { return std::fabs(a.x - b.x) < kSameStep && std::fabs(a.y - b.y) < kSameStep; }
}  // namespace

void StaticMoves::Teleport(std::size_t from) {
  for (std::size_t i = from; i < moves_.size(); ++i) moves_[i].body->SetTransform(moves_[i].position, moves_[i].angle);
}

void StaticMoves::Apply(b2World& world) {
  if (moves_.size() < kFewestForAShift || world.IsLocked()) {
    Teleport(0);
    moves_.clear();
    return;
  }
  // The step most moves take, among those of the first, middle and last move (a thrown hazard or a body put
  // in place may move on its own); the moves that take it (and do not turn) go first.
  const auto stepOf = [](const Move& m) { return m.position - m.body->GetPosition(); };
  const auto sharesStep = [](const Move& m, b2Vec2 step) {
    return m.angle == m.body->GetAngle() && Near(m.position - m.body->GetPosition(), step);
  };
  b2Vec2 step = stepOf(moves_.front());
  std::size_t most = 0;
  for (std::size_t candidate : {std::size_t{0}, moves_.size() / 2, moves_.size() - 1}) {
    const b2Vec2 s = stepOf(moves_[candidate]);
    const auto n = static_cast<std::size_t>(
        std::count_if(moves_.begin(), moves_.end(), [&](const Move& m) { return sharesStep(m, s); }));
    if (n > most) {
      most = n;
      step = s;
    }
  }
  const auto others =
      std::stable_partition(moves_.begin(), moves_.end(), [&](const Move& m) { return sharesStep(m, step); });
  const auto sharing = static_cast<std::size_t>(others - moves_.begin());
  // Every body that does not take the step is put back after the shift: the shift must save more than that.
  const std::size_t putBack = static_cast<std::size_t>(world.GetBodyCount()) - sharing;
  if (sharing < kFewestForAShift || putBack >= sharing) {
    Teleport(0);
    moves_.clear();
    return;
  }

  shifted_.clear();
  for (std::size_t i = 0; i < sharing; ++i) shifted_.push_back(moves_[i].body);
  std::sort(shifted_.begin(), shifted_.end());
  putBack_.clear();
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
    if (!std::binary_search(shifted_.begin(), shifted_.end(), body))
      putBack_.push_back({body, body->GetPosition(), body->GetAngle()});

  world.ShiftOrigin(-step);  // every body's position minus the new origin: plus the step
  for (const Move& m : putBack_) m.body->SetTransform(m.position, m.angle);
  // The shifted ones are where they were asked to be, give or take the rounding of the sum; the rest go on
  // their own.
  Teleport(sharing);
  moves_.clear();
}

}  // namespace dw
