#pragma once
#include <cstdint>

#include "DWJumper.hpp"
#include "DWSwimmer.hpp"
#include "autopilot/CourseTrack.hpp"
#include "autopilot/LookAhead.hpp"
#include "autopilot/PlanChooser.hpp"
#include "autopilot/SwimPlanner.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/LevelManager.hpp"

namespace dw {

/// How a controller is taught to the autopilot (src/characters/autopilot/):
/// - A runner whose press is a jump (or a boost, a throw, a ride) describes itself in JumpNumbers, read by
///   ReadJumpNumbers from its jumper, body and world, and RunnerMotion plays it frame by frame exactly as the
///   controller moves: that is all the planner knows of it. A new kind of motion adds its numbers there, its
///   state to RunnerState (read in Autopilot::ReadState) and its steps to RunnerMotion.
/// - The planner then needs nothing more: CourseTrack lays out once per decision what every plan meets frame by
///   frame; PlanChooser weighs the ways to press (OnGround: the plan to press now, if pressing now is best;
///   InAir: when to let go and whether to press again) through JudgeRun, which plays plans that press alike at
///   first only once and gives up a plan that can no longer beat the best. Keep the candidates' order: ties go
///   to the first, so a change of order is a change of play.
/// - A controller whose press is not always a jump plays its own moves, as PlaySports does for the sports hall:
///   it says which press to make now, or how many jumps the planner may count on.
/// - A body that does not run on ground (the swimmer) has its own planner (SwimPlanner), with the same sharing
///   of first frames and the same giving up.
///
/// Plays the run like a player: it looks ahead of the player's runner (ray casts for the ground, the hazards and
/// pickups in front), weighs the ways to jump from here, and presses and releases the main action through the
/// input layer at the frames its plan says. It goes for coins, letters, the collectible and power-ups when that
/// is safe, and closes a pop-up that stops the run with Escape, as a player would. On the runner it drives that runner;
/// anywhere else it drives the level's player character, also after a lost life brings a new one.
class Autopilot : public Behaviour {
 public:
  DASHWELL_COMPONENT(Autopilot)

  /// Seconds of running the autopilot looks ahead at least.
  float lookAheadSeconds = 1.6f;
  /// Frames between two looks while nothing needs deciding.
  int framesBetweenLooks = 6;
  /// Go out of the way for pickups (when safe); off, it only keeps the runner alive.
  bool collectPickups = true;

  template <class V>
  void Fields(V& v) {
    v("lookAheadSeconds", lookAheadSeconds);
    v("framesBetweenLooks", framesBetweenLooks);
    v("collectPickups", collectPickups);
  }

  /// What --autoplay does: an object that outlives scene changes carries the autopilot, so it plays the
  /// player's runner of whichever level is open, after a lost life or a restart too.
  static Autopilot& StartPersistent(Scene& scene);

  /// Decides after every update of the frame, so its press reaches the next frame's input poll.
  void LateUpdate() override;
  void OnDisable() override;

  /// The runner it drives now, if any.
  [[nodiscard]] DWJumper* runner() const { return runner_.Get(); }
  /// What it sees and plans: for tests and tools.
  [[nodiscard]] const autopilot::LookAhead& view() const { return view_; }
  [[nodiscard]] const autopilot::PressPlan& plan() const { return plan_; }
  /// Presses that started a jump.
  [[nodiscard]] int jumpsStarted() const { return jumpsStarted_; }
  /// Wall seconds spent in its late updates (looking, planning, pressing) since it was made: what the
  /// autopilot costs a run, for the benchmarks.
  [[nodiscard]] double secondsThinking() const { return secondsThinking_; }

 private:
  void FindManagers();
  DWJumper* FindRunner();
  void ClosePopUps(const GameManager* game);
  void NoteWhatLastFrameDid(const DWJumper& runner);
  void FollowTheWorld(const DWJumper& runner, float speed);
  void Look(const DWJumper& runner, float speed);
  /// Whether a pickup between world x `from` and `to` (now) is left out by the plan judged in `verdict`.
  [[nodiscard]] bool PickupsLeftBy(const autopilot::Verdict& verdict, float from, float to) const;
  [[nodiscard]] autopilot::RunnerState ReadState(const DWJumper& runner, const autopilot::JumpNumbers& numbers) const;
  [[nodiscard]] autopilot::Course ReadCourse(const DWJumper& runner) const;
  /// A boost runner's boost and stun, into `s`.
  void ReadBoostState(const DWJumper& runner, autopilot::RunnerState& s) const;
  void Decide(const DWJumper& runner, const autopilot::JumpNumbers& numbers);
  /// The swimmer's own planning: dives, rises and leaps against its breath.
  void Swim(const DWSwimmer& swimmer, float speed);
  /// The air bubbles in play that the swimmer, its left edge at `swimmerLeft`, can still meet.
  void SenseAir(float swimmerLeft);
  void Adopt(const autopilot::PressPlan& plan);
  void PlayPlan();
  /// The controller's own move: press now, or let the action go.
  void PlayOwnMove(bool press);
  void SetButton(bool down);
  void LetGo();
  void Think();

  Ref<DWJumper> runner_;
  Ref<GameManager> game_;
  Ref<LevelManager> level_;
  Ref<GameObject> reference_;  // a piece of ground the look is pinned to while the level scrolls
  float referenceX_ = 0.0f;
  autopilot::LookAhead view_;
  /// Rebuilt for each decision, its lists kept between them.
  autopilot::CourseTrack track_;
  autopilot::PlanChooser chooser_;
  autopilot::PressPlan plan_;
  autopilot::SwimPlanner swimPlanner_;
  std::vector<autopilot::AirPocket> air_;
  int64_t planStart_ = 0;  // the engine frame whose input poll is the plan's frame 0
  bool held_ = false;
  int issued_ = 0;  // what the last frame asked of the input: +1 a press, -1 a release, 0 nothing
  double pressTime_ = -1.0;
  int64_t stepsAtPress_ = -1;
  double releaseTime_ = -1.0;
  int64_t lastLook_ = -1000;
  int64_t nextDecision_ = 0;
  float horizonSeconds_ = 0.0f;
  bool warnedNoInput_ = false;
  bool escapeDown_ = false;
  int jumpsStarted_ = 0;
  double secondsThinking_ = 0.0;
};

}  // namespace dw
