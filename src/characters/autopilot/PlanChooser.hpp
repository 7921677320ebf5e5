#pragma once
#include <limits>

#include "PlanJudge.hpp"

namespace dw::autopilot {

/// The plan picked, what the judge said of it and how it ranked.
struct Choice {
  PressPlan plan;
  Verdict verdict;
  float score = 0.0f;
};

/// Picks what to do with the main action: it lays out the ways to jump from here (now or a few frames later,
/// short or full, with or without a second jump at several moments), has each judged against the look ahead,
/// and keeps the safest, then the one that takes the most, then the one with the most room.
class PlanChooser {
 public:
  explicit PlanChooser(JudgeSettings settings = {}) : settings_(settings) {}

  // Each weighs its plans against one track of the look (see CourseTrack), worked out by the caller.

  /// On the ground with every jump left; `runOn` is the plan without presses, judged already. The plan to press
  /// now (its first press at frame 0), or `runOn` when running on, or pressing a little later, is at least as
  /// good: the plans that wait are weighed, but only to tell that.
  [[nodiscard]] Choice OnGround(const CourseTrack& track, const JumpNumbers& numbers, const RunnerState& state,
                                const Choice& runOn) const;
  /// In the air: when to let go of the held action and whether and when to use the jumps left. The best plan
  /// when one scores above `toBeat`; otherwise one that does not (plans that cannot beat it are given up early).
  [[nodiscard]] Choice InAir(const CourseTrack& track, const JumpNumbers& numbers, const RunnerState& state,
                             float toBeat = -std::numeric_limits<float>::infinity()) const;
  /// The verdict of one plan, ranked like the others; with `bar`, see JudgePlan.
  [[nodiscard]] Choice Judge(const CourseTrack& track, const JumpNumbers& numbers, const RunnerState& state,
                             const PressPlan& plan, float bar = -std::numeric_limits<float>::infinity()) const;
  [[nodiscard]] const JudgeSettings& settings() const { return settings_; }

 private:
  /// What a chooser does with each plan weighed: the bar the next must beat, and whether to go on at all.
  struct Weighing {
    float bar;
    bool goOn;
  };
  /// Weighs the jumps whose first press comes after `wait` frames, in a fixed order, handing each to `take`.
  template <class Take>
  void WeighJumps(const CourseTrack& track, const JumpNumbers& numbers, const RunnerState& state, int wait, float bar,
                  Take&& take) const;

  JudgeSettings settings_;
};

/// How a verdict ranks: any safe plan above any unsafe one, an unsafe one by how long it lasts; then what it
/// takes, less a little for each press, plus the room it keeps.
float Score(const Verdict& verdict, int presses);

}  // namespace dw::autopilot
