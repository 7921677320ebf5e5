#include "Autopilot.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "characters/AirBubble.hpp"
#include "characters/DWCycling.hpp"
#include "characters/DWHillRider.hpp"
#include "characters/autopilot/CourseTrack.hpp"
#include "characters/autopilot/SportsPlay.hpp"
#include "characters/boost/BoostController.hpp"
#include "characters/boost/ChairRacingController.hpp"
#include "characters/wrestling/LutteController.hpp"
#include "core/DWLevelManager.hpp"
#include "objects/props/Bubble.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/TypeCast.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/input/Keys.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "widgets/PopUp.hpp"

namespace dw {

using autopilot::ButtonChange;

namespace {
constexpr const char* kMainAction = "MainAction";
// A scrolled distance this far from the one the speed gives means the reference piece was moved by
// something else (a pooled segment placed anew).
constexpr float kReferenceJump = 0.5f;
// While a threat is this much nearer than the reaction time allows, the autopilot decides every frame.
constexpr float kCloseSeconds = 0.35f;
// Frames between decisions: with nothing ahead, with a threat further off, with only pickups to go for.
constexpr int kCalmFrames = 3;
constexpr int kThreatFrames = 2;
constexpr int kPickupFrames = 4;
// Longer than any plan: the presses a blocked bull ride ignores.
constexpr float kBlockedSeconds = 1000.0f;
}  // namespace

Autopilot& Autopilot::StartPersistent(Scene& scene) {
  GameObject& pilot = scene.CreateObject("Autopilot");
  pilot.KeepAcrossScenes();
  return pilot.AddComponent<Autopilot>();
}

void Autopilot::OnDisable() { LetGo(); }

DWJumper* Autopilot::FindRunner() {
  if (DWJumper* own = GetComponent<DWJumper>()) return own->IsDead() ? nullptr : own;
  if (DWJumper* current = runner_.Get(); current && !current->IsDead()) return current;
  runner_.Reset();
  LevelManager* level = level_.Get();
  if (!level) return nullptr;
  for (const Ref<PlayableCharacter>& character : level->currentPlayableCharacters) {
    auto* jumper = dynamic_cast<DWJumper*>(character.Get());
    if (jumper && !jumper->isAI() && !jumper->IsDead()) {
      runner_ = Ref<DWJumper>(jumper);
      return jumper;
    }
  }
  return nullptr;
}

void Autopilot::FindManagers() {
  // Looked up once per scene: the search goes through every registered manager.
  if (!game_) game_ = Ref<GameManager>(FindInstance<GameManager>());
  if (!level_) level_ = Ref<LevelManager>(FindInstance<LevelManager>());
}

void Autopilot::LateUpdate() {
  const auto start = std::chrono::steady_clock::now();
  Think();
  secondsThinking_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Autopilot::Think() {
  FindManagers();
  const GameManager* game = game_.Get();
  ClosePopUps(game);
  DWJumper* runner = game && game->Status() == GameStatus::GameInProgress ? FindRunner() : nullptr;
  if (!runner) {
    LetGo();
    return;
  }
  if (GetComponent<DWJumper>()) runner_ = Ref<DWJumper>(runner);
  NoteWhatLastFrameDid(*runner);
  const LevelManager* level = level_.Get();
  const float speed = level ? level->Speed : 0.0f;
  FollowTheWorld(*runner, speed);

  if (const auto* swimmer = dynamic_cast<const DWSwimmer*>(runner)) {
    Swim(*swimmer, speed);
    PlayPlan();
    return;
  }
  autopilot::JumpNumbers numbers = autopilot::ReadJumpNumbers(*runner);
  // A boost keeps the runner in the air longer and runs it faster: it looks that much further.
  horizonSeconds_ = std::max(lookAheadSeconds, 1.7f * numbers.FullJumpAirTime() + chooser_.settings().reactionTime +
                                                   0.5f * numbers.boost.maxDuration);
  const int64_t frame = Time::FrameCount();
  const float needed =
      runner->GetPlayableCharacterBounds().max().x + speed * numbers.TopSpeedFactor() * horizonSeconds_;
  if (frame - lastLook_ >= framesBetweenLooks || view_.reach() < needed) Look(*runner, speed);
  // A controller whose press is not always a jump (the sports hall's) plays its own moves.
  const autopilot::SportsPlay sports = autopilot::PlaySports(*runner, view_, speed);
  if (sports.liftJumps >= 0) numbers.jumpsAllowed = sports.liftJumps;
  // The sports runner's air press is a jump (or a throw), never the boost its family gives it.
  if (sports.sports) numbers.boost.boosts = false;
  if (sports.ownPress || sports.press) {
    PlayOwnMove(sports.press);
    return;
  }
  Decide(*runner, numbers);
  PlayPlan();
}

void Autopilot::PlayOwnMove(bool press) {
  plan_ = {};
  // A press needs the action let go first: a held jump is released this frame and the move pressed the next.
  if (press && !held_)
    SetButton(true);
  else if (held_)
    SetButton(false);
}

void Autopilot::ClosePopUps(const GameManager* game) {
  InputModule* input = Services::Find<InputModule>();
  if (!input) return;
  // A player reads a pop-up that stops the run and closes it; Escape closes the one on top.
  if (escapeDown_) {
    input->KeyEvent(keys::kEscape, false);
    escapeDown_ = false;
  } else if (game && game->Status() == GameStatus::Paused && PopUp::IsAnyOpen()) {
    input->KeyEvent(keys::kEscape, true);
    escapeDown_ = true;
  }
}

void Autopilot::NoteWhatLastFrameDid(const DWJumper& runner) {
  // What the last frame asked for took effect at this frame's input poll.
  if (issued_ > 0) {
    pressTime_ = Time::GameTime();
    stepsAtPress_ = Engine::Get().clock().stepCount;
    if (runner.lastJumpTime >= pressTime_ - 1e-9) ++jumpsStarted_;
  } else if (issued_ < 0) {
    releaseTime_ = Time::GameTime();
  }
  issued_ = 0;
}

void Autopilot::FollowTheWorld(const DWJumper& runner, float speed) {
  const float expected = speed * Time::DeltaTime();
  float moved = expected;
  if (const GameObject* piece = reference_.Get(); piece && piece->activeInTree()) {
    const float measured = referenceX_ - piece->transform().position().x;
    if (std::fabs(measured - expected) < kReferenceJump) moved = measured;
  }
  view_.Scroll(moved);
  if (const GameObject* ground = runner.groundObject.Get(); ground && ground != reference_.Get())
    reference_ = runner.groundObject;
  if (const GameObject* piece = reference_.Get()) referenceX_ = piece->transform().position().x;
}

void Autopilot::Look(const DWJumper& runner, float speed) {
  const float factor = autopilot::ReadJumpNumbers(runner).TopSpeedFactor();
  view_.Sense(runner, speed * factor * horizonSeconds_ + 2.0f);
  if (!collectPickups) view_.ForgetPickups();
  lastLook_ = Time::FrameCount();
}

bool Autopilot::PickupsLeftBy(const autopilot::Verdict& verdict, float from, float to) const {
  const std::vector<autopilot::Pickup>& pickups = view_.pickups();
  for (std::size_t i = 0; i < pickups.size() && i < 64; ++i) {
    const autopilot::Pickup& p = pickups[i];
    const float x = p.x - view_.scrolled();
    if (x - p.radius > to) break;  // sorted by left edge
    if (p.value > 0.0f && ((verdict.taken >> i) & 1u) == 0 && x + p.radius > from) return true;
  }
  return false;
}

autopilot::RunnerState Autopilot::ReadState(const DWJumper& runner, const autopilot::JumpNumbers& numbers) const {
  autopilot::RunnerState s;
  const double now = Time::GameTime();
  const Clock& clock = Engine::Get().clock();
  s.feet = runner.GetPlayableCharacterBounds().min().y;
  const Rigidbody2D* body = runner.rigidBody();
  s.verticalSpeed = body ? body->velocity().y : 0.0f;
  s.grounded = runner.grounded;
  if (const auto* rider = TypeCast<const DWHillRider>(&runner)) {
    s.riding = rider->riding();
    s.rideRate = rider->riding() ? rider->GroundRate() : 0.0f;
  }
  // Jumps whose press would not lift (a throw) are not counted.
  s.jumpsLeft = std::max(0, runner.jumpsLeft - (runner.NumberOfJumpsAllowed - numbers.jumpsAllowed));
  s.sinceJump = static_cast<float>(now - runner.lastJumpTime);
  s.held = held_;
  s.stepAccumulator = static_cast<float>(std::max(0.0, clock.time - clock.stepTime));
  if (const auto* cyclist = dynamic_cast<const DWCycling*>(&runner)) {
    s.onBike = cyclist->OnBike();
    // A rider without its bike that is in the air will meet it on the way down.
    s.clearOfBike = !s.onBike && !s.grounded && s.verticalSpeed <= 0.0f;
  }
  // A jump whose push has not come yet: no physics step ran since the frame that handled the press.
  if (pressTime_ >= 0.0 && runner.lastJumpTime >= pressTime_ - 1e-9 && clock.stepCount == stepsAtPress_) {
    s.pushPending = true;
    s.pushIn = numbers.pushDelay - static_cast<float>(now - pressTime_);
  }
  // The bleed of the last release, unless a press came after it (a boost runner's press leaves a bleed that
  // is still waiting to start alone).
  if (numbers.proportionalToPress && releaseTime_ >= 0.0) {
    const float since = static_cast<float>(now - releaseTime_);
    const bool pressedSince = !(releaseTime_ > pressTime_ && !held_);
    if (since + 1e-6f < numbers.releaseDelay && (!pressedSince || numbers.boost.boosts)) {
      s.bleedPending = true;
      s.bleedIn = numbers.releaseDelay - since;
    } else if (!pressedSince && since + 1e-6f >= numbers.releaseDelay) {
      s.bleeding = s.verticalSpeed > 0.0f;
    }
  }
  if (numbers.boost.boosts) ReadBoostState(runner, s);
  return s;
}

void Autopilot::ReadBoostState(const DWJumper& runner, autopilot::RunnerState& s) const {
  const auto* booster = TypeCast<const BoostController>(&runner);
  if (!booster) return;
  s.boosting = booster->IsBoosting();
  const auto* wrestler = TypeCast<const LutteController>(&runner);
  if (wrestler && wrestler->BoostSpent()) {
    // The bull's boost has run out by itself: no boost runs, and none starts before a ground jump.
    s.boosting = false;
    s.boostSpent = true;
  }
  const float rest = wrestler && wrestler->isOnTaurus ? wrestler->speedFactorOnTaurus : 1.0f;
  s.speedFactor = s.boosting ? booster->SpeedFactor() : rest;
  s.boostClock = booster->BoostElapsed();
  s.boostReleased = booster->boostReleased;
  // Pushes are measured from where the runner is now.
  const float x = runner.transform().position().x;
  s.shift = 0.0f;
  s.boostStart = booster->boostStartPositionX - x;
  s.windingDown = booster->BoostWindingDown();
  s.windDownFrom = booster->BoostWindDownFromX() - x;
  if (const auto* racer = TypeCast<const ChairRacingController>(&runner)) s.stunLeft = racer->StunTimeLeft();
  // Past the ring's rope the bull takes no press until the rider is off it.
  if (wrestler && wrestler->TaurusDetach) s.stunLeft = kBlockedSeconds;
}

autopilot::Course Autopilot::ReadCourse(const DWJumper& runner) const {
  autopilot::Course course;
  course.runnerX = runner.GetPlayableCharacterBounds().center.x;
  if (const LevelManager* level = level_.Get()) {
    const auto* dwLevel = dynamic_cast<const DWLevelManager*>(level);
    float factor = dwLevel ? dwLevel->SpeedFactor() : 1.0f;
    course.speed = level->Speed;
    // A boost's raise of the speed is the judge's to play: the track runs at the speed without it.
    const auto* booster = TypeCast<const BoostController>(&runner);
    const auto* wrestler = TypeCast<const LutteController>(&runner);
    // The bull's own speed factor is the judge's to play as well: it holds between boosts.
    const bool riding = wrestler && wrestler->isOnTaurus;
    if (booster && (booster->IsBoosting() || riding) && factor > 0.0f) {
      course.speed = level->Speed / factor;
      factor = 1.0f;
    }
    course.acceleration = level->SpeedAcceleration * factor;
    course.maximumSpeed = level->MaximumSpeed * factor;
  }
  return course;
}

void Autopilot::Decide(const DWJumper& runner, const autopilot::JumpNumbers& numbers) {
  const autopilot::RunnerState state = ReadState(runner, numbers);
  if (state.pushPending) return;  // the jump just pressed is not in the body yet: follow the plan
  const int64_t frame = Time::FrameCount();
  if (frame < nextDecision_) return;
  nextDecision_ = frame + kCalmFrames;

  autopilot::JudgeSettings settings = chooser_.settings();
  settings.horizonFrames = static_cast<int>(std::ceil(horizonSeconds_ / numbers.frameTime));
  const autopilot::PlanChooser chooser(settings);
  const autopilot::Course course = ReadCourse(runner);
  const autopilot::PressPlan rest = plan_.Later(static_cast<int>(frame + 1 - planStart_));
  const float runnerLeft = course.runnerX - numbers.halfWidth;
  // Jumps are weighed once a threat is nearer than the reaction time, a margin and a quarter of the look.
  const float decisionSeconds = settings.reactionTime + kCloseSeconds + horizonSeconds_ * 0.25f;
  track_.Rebuild(numbers, course, view_, settings);
  const autopilot::CourseTrack& track = track_;

  if (state.grounded && state.jumpsLeft == numbers.jumpsAllowed && rest.empty() && !held_) {
    // Running on is judged first; the ways to jump only when something ahead calls for one.
    const autopilot::Choice run = chooser.Judge(track, numbers, state, autopilot::PressPlan{});
    const bool urgent = run.verdict.failTime < settings.reactionTime + kCloseSeconds;
    const bool threat = run.verdict.failTime < decisionSeconds;
    const bool tempting = run.verdict.harm < 0.0f || PickupsLeftBy(run.verdict, runnerLeft, view_.reach());
    if (!threat && !tempting) return;
    nextDecision_ = frame + (urgent ? 1 : threat ? kThreatFrames : kPickupFrames);
    const autopilot::Choice best = chooser.OnGround(track, numbers, state, run);
    if (best.plan.firstPress() == 0) Adopt(best.plan);
    return;
  }

  // In the air (or on the ground before the jumps are back): keep the plan while it stays safe.
  const autopilot::Choice current = chooser.Judge(track, numbers, state, rest);
  if (current.verdict.safe && current.verdict.harm >= 0.0f &&
      (!rest.empty() || !PickupsLeftBy(current.verdict, runnerLeft, view_.reach())))
    return;
  // Only a plan clearly better than the one under way replaces it.
  const float toBeat = current.score + 1e-3f;
  const autopilot::Choice better = chooser.InAir(track, numbers, state, toBeat);
  if (better.score > toBeat) Adopt(better.plan);
}

void Autopilot::Adopt(const autopilot::PressPlan& plan) {
  plan_ = plan;
  planStart_ = Time::FrameCount() + 1;
}

void Autopilot::PlayPlan() {
  const int64_t next = Time::FrameCount() + 1;
  const ButtonChange change = plan_.At(static_cast<int>(next - planStart_));
  if (change == ButtonChange::Press) SetButton(true);
  if (change == ButtonChange::Release) SetButton(false);
  // Nothing left to play: the action is not left held.
  if (plan_.lastFrame() < next - planStart_ && held_) SetButton(false);
}

void Autopilot::SetButton(bool down) {
  InputModule* input = Services::Find<InputModule>();
  if (!input) {
    if (!warnedNoInput_) Log::Warning("Autopilot: there is no input module to press the main action with");
    warnedNoInput_ = true;
    return;
  }
  if (held_ == down) return;
  if (down)
    input->script().Press(kMainAction);
  else
    input->script().Release(kMainAction);
  held_ = down;
  issued_ = down ? 1 : -1;
}

void Autopilot::LetGo() {
  if (held_) SetButton(false);
  plan_ = {};
}

}  // namespace dw

namespace dw {

namespace {
// Seconds the swimmer looks ahead, frames between its looks and between its decisions.
constexpr float kSwimLookSeconds = 2.2f;
constexpr int kSwimLookFrames = 6;
constexpr int kSwimDecisionFrames = 3;
// From the swimmer's middle down to the bed and up to what it can leap to.
constexpr float kSwimVerticalReach = 6.0f;
}  // namespace

void Autopilot::SenseAir(float swimmerLeft) {
  air_.clear();
  for (const AirBubble* bubble : AirBubble::InPlay()) {
    if (!bubble->gameObject().activeInTree() || bubble->asDie) continue;
    const Vector3 at = bubble->transform().position();
    constexpr float kRadius = 0.45f;
    // The level only moves to the left: a bubble already behind the swimmer stays out of its reach.
    if (at.x + kRadius < swimmerLeft) continue;
    air_.push_back({at.x, at.y, kRadius, bubble->breathingBonus});
  }
  // The planner reads them by their left edge, as it reads the rest of the look.
  std::sort(air_.begin(), air_.end(), [](const autopilot::AirPocket& a, const autopilot::AirPocket& b) {
    return a.x - a.radius < b.x - b.radius;
  });
}

void Autopilot::Swim(const DWSwimmer& swimmer, float speed) {
  const int64_t frame = Time::FrameCount();
  horizonSeconds_ = kSwimLookSeconds;
  view_.verticalReach = kSwimVerticalReach;
  const float needed = swimmer.GetPlayableCharacterBounds().max().x + speed * horizonSeconds_;
  if (frame - lastLook_ >= kSwimLookFrames || view_.reach() < needed) {
    Look(swimmer, speed);
    SenseAir(swimmer.GetPlayableCharacterBounds().min().x);
    // Air bubbles are looked at as they were at the look, as the rest of the picture is.
    for (autopilot::AirPocket& a : air_) a.seconds = a.seconds / std::max(swimmer.breathingTick, 1e-6f);
  }
  if (Bubble::IsCarried(swimmer)) {
    // Carried along by a bubble: it lets the swimmer go by itself; a press would burst it early.
    if (held_) SetButton(false);
    plan_ = {};
    return;
  }
  // A stroke just pressed is not in the body yet: the plan that pressed it goes on.
  const Clock& clock = Engine::Get().clock();
  if (pressTime_ >= 0.0 && swimmer.lastJumpTime >= pressTime_ - 1e-9 && clock.stepCount == stepsAtPress_) return;
  if (frame < nextDecision_) return;
  nextDecision_ = frame + kSwimDecisionFrames;

  const autopilot::SwimNumbers numbers = autopilot::ReadSwimNumbers(swimmer);
  const autopilot::SwimState s = autopilot::ReadSwimState(swimmer, held_);

  autopilot::SwimPlanner::Input in;
  in.numbers = &numbers;
  in.state = s;
  in.x = swimmer.GetPlayableCharacterBounds().center.x;
  in.speed = speed;
  in.view = &view_;
  in.air = &air_;
  in.horizonFrames = static_cast<int>(std::ceil(horizonSeconds_ / numbers.frameTime));
  // A plan under way is kept while it stays safe: choosing afresh every few frames would put its press off
  // again and again, each time to a later frame that looks as good from here.
  const autopilot::PressPlan rest = plan_.Later(static_cast<int>(frame + 1 - planStart_));
  if (!rest.empty() && swimPlanner_.Judge(in, rest).safe) {
    return;
  }
  const autopilot::PressPlan chosen = swimPlanner_.Choose(in);
  Adopt(chosen);
}

}  // namespace dw
