#pragma once
#include <cstdint>
#include <limits>

#include "JumpNumbers.hpp"
#include "LookAhead.hpp"
#include "PressPlan.hpp"
#include "RunnerMotion.hpp"

namespace dw::autopilot {

/// How the level moves under the runner: where the runner's middle is (world x now) and the scrolling speed.
struct Course {
  float runnerX = 0.0f;
  float speed = 0.0f;
  float acceleration = 0.0f;
  float maximumSpeed = std::numeric_limits<float>::infinity();
};

/// What playing a plan would bring.
struct Verdict {
  /// Nothing goes wrong while the plan plays, nor soon after the runner is back on the ground.
  bool safe = false;
  /// Seconds until the first thing that goes wrong (a hazard, a wall, a fall); infinity when nothing does.
  float failTime = std::numeric_limits<float>::infinity();
  /// What the pickups on the way are worth, and what those that do harm cost (0 or below).
  float value = 0.0f;
  float harm = 0.0f;
  /// The closest the runner comes to an obstacle while the plan plays, capped.
  float clearance = 0.0f;
  /// Which of the look's pickups the plan takes (one bit each, the first 64).
  uint64_t taken = 0;
  /// How many times a cyclist's plan throws the bike.
  int throws = 0;
};

/// How the judge looks at a plan.
struct JudgeSettings {
  /// Frames to look ahead at most.
  int horizonFrames = 90;
  /// Once back on the ground after its last press, a runner needs this long to answer what comes next: a
  /// failure later than that is the next plan's business.
  float reactionTime = 0.45f;
  /// Obstacles are given this much room, so a prediction a little off still passes.
  float margin = 0.08f;
  /// Clearance beyond this counts no more.
  float clearanceCap = 0.6f;
};

/// A plan being judged, between two of its frames: JudgePlan in steps. Plans that press alike at first play the
/// same first frames; the chooser plays those once and carries on from there with each plan (ContinueAs).
class CourseTrack;

class JudgeRun {
 public:
  JudgeRun(const CourseTrack& track, const JumpNumbers& numbers, const RunnerState& start, const PressPlan& plan,
           const JudgeSettings& settings);

  /// Plays frames until `stop` of them have been played in all or the verdict is known; with `bar`, see JudgePlan.
  void Play(int stop, float bar = -std::numeric_limits<float>::infinity());
  /// The verdict is known: the plan failed, was given up, or the track ended.
  [[nodiscard]] bool done() const { return done_; }
  /// No frame played so far let the runner answer what comes next (see JudgeSettings::reactionTime): any plan
  /// that presses as this one did so far, and next only from here on, would have played the same frames, or
  /// ended as this one did.
  [[nodiscard]] bool unanswered() const { return !answered_; }
  /// Goes on as `plan`, which must press as the played one did up to here (see unanswered).
  void ContinueAs(const PressPlan& plan);
  /// What the plan brings; only once done.
  [[nodiscard]] const Verdict& verdict() const { return verdict_; }

 private:
  void End();

  const CourseTrack* track_;
  const JumpNumbers* numbers_;
  const JudgeSettings* settings_;
  PressPlan plan_;
  RunnerMotion motion_;
  Verdict verdict_;
  std::size_t frame_ = 0;
  int nextEvent_ = 0;
  // When the runner stood on the ground with its plan played out (-1: not yet).
  float settledAt_ = -1.0f;
  // Gaps are compared squared; the root of the smallest (capped) is the clearance.
  float closest_ = std::numeric_limits<float>::infinity();
  float cost_ = 0.0f;
  bool failed_ = false;
  bool answered_ = false;
  bool done_ = false;
  // A boost runner's lead on the column: the extra distance its raised speed covered so far, its push when the
  // judging started, and where the shifted search of the track stands.
  float ahead_ = 0.0f;
  float shiftAtStart_ = 0.0f;
  std::size_t hint_ = 0;
  // How many times the plan threw a cyclist's bike so far.
  int throws_ = 0;
  // The runner has left a trampoline behind without a bounce (jumped over it, or met it rising fast).
  bool missedSpring_ = false;
};

/// Plays a plan forward from the runner's state along the track of a look, frame by frame, with the same motion
/// the jumper gives, and tells what would happen. With `bar`, a plan that can no longer score above
/// it (its pickups so far, all those still ahead, its room so far, less its presses) is given up: the verdict
/// then says unsafe, failing at once, and the chooser would not have taken it anyway.
Verdict JudgePlan(const CourseTrack& track, const JumpNumbers& numbers, const RunnerState& start, const PressPlan& plan,
                  const JudgeSettings& settings, float bar = -std::numeric_limits<float>::infinity());

}  // namespace dw::autopilot
