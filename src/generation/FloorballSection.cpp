#include "FloorballSection.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "objects/sports/Opponent.hpp"
#include "objects/sports/SportsStartController.hpp"

namespace dw {

namespace {
// The court is looked at in steps this wide: narrower than any gap a runner could fall into.
constexpr float kStep = 0.25f;

/// x of `object` in the segment's space (the segment's root at its origin, as the floor measures).
float LocalX(const GameObject& object, const GameObject& segment) {
  return object.transform().position().x - segment.transform().position().x;
}

std::string Number(float value) {
  std::ostringstream out;
  out << std::round(value * 100.0f) / 100.0f;
  return out.str();
}
}  // namespace

std::vector<std::string> FloorballSectionProblems(const GameObject& segment, const SegmentFloor& floor) {
  std::vector<std::string> problems;
  float panelX = 0.0f;
  bool floorball = false;
  for (const SportsStartController* panel : segment.GetComponentsInChildren<SportsStartController>(true))
    if (panel->sport == IndoorSport::Unihockey) {
      panelX =
          floorball ? std::min(panelX, LocalX(panel->gameObject(), segment)) : LocalX(panel->gameObject(), segment);
      floorball = true;
    }
  if (!floorball) return problems;
  float lastPlayer = panelX;
  for (const Opponent* player : segment.GetComponentsInChildren<Opponent>(true)) {
    const float x = LocalX(player->gameObject(), segment);
    if (x < panelX) continue;
    lastPlayer = std::max(lastPlayer, x);
    if (!player->skipWithDash)
      problems.push_back("its player " + player->gameObject().name + " at x " + Number(x) +
                         " stops a dash, and the floorball runner cannot jump");
  }
  for (float x = panelX; x <= lastPlayer; x += kStep)
    if (!floor.TopAt(x, 0.0f)) {
      problems.push_back("its court is broken at x " + Number(x) + ", where the floorball runner cannot jump");
      break;
    }
  return problems;
}

}  // namespace dw
