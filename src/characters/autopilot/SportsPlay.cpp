#include "SportsPlay.hpp"

#include "LookAhead.hpp"
#include "characters/sports/IndoorSportsController.hpp"
#include "objects/sports/SportsGoals.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/TypeCast.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw::autopilot {

namespace {
// A throw's ball leaves this far ahead of the runner's feet, after the runner's launch delay.
constexpr float kBallAhead = 1.0f;
// Seconds from the launch to the ball's middle of its way into the goal, the ball's own forward speed, and
// where the goal's scoring zone is, from the goal's position.
struct Aim {
  float flightSeconds;
  float ballSpeed;
  float zoneMiddle;
};
constexpr Aim kHandballAim{0.4f, 4.0f, 0.8f};
constexpr Aim kVolleyAim{0.8f, 4.0f, 2.0f};
// How long after its take-off the runner throws: at the top of its jump.
constexpr float kThrowAfterTakeOff = 0.4f;
// The stretch of running a throw's jump takes, from its take-off to its landing, in seconds.
constexpr float kJumpSpanSeconds = 0.9f;
// How near (seconds of running) the next player must be for a dash.
constexpr float kDashLead = 0.22f;
constexpr float kDashLate = -0.05f;

/// How far ahead of the runner the goal is to stand when the throw is pressed.
float ThrowDistance(const Aim& aim, float delay, float speed) {
  return kBallAhead + speed * delay + (aim.ballSpeed + speed) * aim.flightSeconds - aim.zoneMiddle;
}

/// The nearest goal of `sport` ahead of x (how far), or a negative value.
float NextGoal(IndoorSport sport, float x) {
  float best = -1.0f;
  for (const SportsGoal& goal : GoalsInTheRun()) {
    const GameObject* object = goal.object.Get();
    if (goal.sport != sport || !object || !object->activeInTree()) continue;
    const float ahead = object->transform().position().x - x;
    if (ahead > 0.0f && (best < 0.0f || ahead < best)) best = ahead;
  }
  return best;
}

/// Whether a jump taken now meets nothing on its way and lands on the floor: the throw's jump is the play's
/// own, not the planner's, so it is only taken where the court ahead is clear.
bool ClearAhead(const IndoorSportsController& runner, const LookAhead& view, float speed) {
  const float front = runner.GetPlayableCharacterBounds().max().x;
  const float back = runner.GetPlayableCharacterBounds().min().x;
  const float span = speed * kJumpSpanSeconds;
  for (const Obstacle& o : view.obstacles()) {
    const float left = o.left - view.scrolled(), right = o.right - view.scrolled();
    if (right < back) continue;
    if (left > front + span) break;
    return false;
  }
  const float feet = runner.GetPlayableCharacterBounds().min().y;
  for (float x = back; x <= front + span; x += LookAhead::kColumn)
    if (view.GroundTop(x, x + LookAhead::kColumn) < feet - 0.1f) return false;
  return view.reach() > front + span;
}

SportsPlay Throwing(const IndoorSportsController& runner, const LookAhead& view, float speed) {
  SportsPlay play;
  play.sports = true;
  play.liftJumps = runner.NumberOfJumpsAllowed - 1;
  if (runner.ThrowBall) return play;
  const bool handball = runner.indoorSport == IndoorSport::Handball;
  const Aim& aim = handball ? kHandballAim : kVolleyAim;
  const float delay = handball ? runner.handBallLaunchDelay : runner.volleyBallLaunchDelay;
  const float x = runner.transform().position().x;
  const float goal = NextGoal(runner.indoorSport, x);
  if (goal < 0.0f) return play;
  const float throwAt = ThrowDistance(aim, delay, speed);
  // The throw comes once the jump has stopped rising: letting a held jump go earlier would cut it short.
  const Rigidbody2D* body = runner.rigidBody();
  const bool falling = body && body->velocity().y <= 0.0f;
  if (!runner.grounded && runner.jumpsLeft == 1 && goal <= throwAt && falling) {
    play.press = true;
  }
  // On the floor with the goal coming: the jump the throw is made from.
  else if (runner.grounded && runner.jumpsLeft == runner.NumberOfJumpsAllowed &&
           goal <= throwAt + speed * kThrowAfterTakeOff && goal > throwAt && ClearAhead(runner, view, speed))
    play.press = true;
  return play;
}

SportsPlay Dashing(const IndoorSportsController& runner, const LookAhead& view, float speed) {
  SportsPlay play;
  play.sports = true;
  play.ownPress = true;
  if (runner.IsBoosting() || runner.ThrowBall) return play;
  const float front = runner.GetPlayableCharacterBounds().max().x;
  const float back = runner.GetPlayableCharacterBounds().min().x;
  for (const Obstacle& o : view.obstacles()) {
    const float left = o.left - view.scrolled(), right = o.right - view.scrolled();
    if (right < back) continue;
    const float seconds = (left - front) / std::max(speed, 0.1f);
    if (seconds > kDashLead) break;  // sorted by left edge: the rest are further
    if (seconds >= kDashLate || left <= front) {
      play.press = true;
      break;
    }
  }
  return play;
}

}  // namespace

SportsPlay PlaySports(const DWJumper& runner, const LookAhead& view, float speed) {
  const auto* sports = TypeCast<const IndoorSportsController>(&runner);
  if (!sports) return {};
  switch (sports->indoorSport) {
    case IndoorSport::Handball:
    case IndoorSport::Volleyball: return Throwing(*sports, view, speed);
    case IndoorSport::Unihockey: return Dashing(*sports, view, speed);
    default: {
      SportsPlay play;
      play.sports = true;
      return play;
    }
  }
}

}  // namespace dw::autopilot
