/*
 * Keeps one shared list of goals, each held by a Ref beside the sport that scores in it. Listing,
 * unlisting and reading all drop entries whose object is gone, so no separate cleanup is needed.
 */
#include "SportsGoals.hpp"

#include <algorithm>

namespace dw {

namespace {
std::vector<SportsGoal>& Goals() {
  static std::vector<SportsGoal> goals;
  return goals;
}
}  // namespace

const std::vector<SportsGoal>& GoalsInTheRun() {
  // Goals whose objects are gone (a scene closed under them) leave the list.
  std::vector<SportsGoal>& goals = Goals();
  goals.erase(std::remove_if(goals.begin(), goals.end(), [](const SportsGoal& g) { return !g.object; }), goals.end());
  return goals;
}

void ListGoal(GameObject& goal, IndoorSport sport) {
  // Removing the goal first leaves one entry per object, even when it is listed twice.
  UnlistGoal(goal);
  Goals().push_back({Ref<GameObject>(goal), sport});
}

void UnlistGoal(const GameObject& goal) {
  std::vector<SportsGoal>& goals = Goals();
  goals.erase(std::remove_if(goals.begin(), goals.end(),
                             [&](const SportsGoal& g) { return !g.object || g.object.Get() == &goal; }),
              goals.end());
}

}  // namespace dw
