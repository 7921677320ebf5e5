#pragma once
#include <vector>

#include "characters/sports/IndoorSport.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

/// A goal of the sports hall that is in the run now, and the sport whose throw scores in it.
struct SportsGoal {
  Ref<GameObject> object;
  IndoorSport sport;
};

/// The goals in the run, for whoever aims at them (the autopilot): a goal is listed while it is enabled.
const std::vector<SportsGoal>& GoalsInTheRun();
void ListGoal(GameObject& goal, IndoorSport sport);
void UnlistGoal(const GameObject& goal);

}  // namespace dw
