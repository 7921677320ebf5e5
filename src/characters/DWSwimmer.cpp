/*
 * Replaces the jumper's ground with a band around the water line and derives strokes, dives,
 * ascents and breath from the swimmer's height. CheckPlayerIsInWaterline, run as the ground test,
 * refreshes AboveWater; with grounded it gives three zones: below the band (neither), in it (both)
 * and above it (AboveWater alone). A press queues a stroke and may start the dive routine; a
 * release swaps the dive for an ascent or a speed bleed. CapVelocity then trims the velocity after
 * a physics step's pushes.
 */
#include "DWSwimmer.hpp"

#include <cmath>

#include "core/DWSoundManager.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

namespace {
// The tint's hue (of the circle) and the breath that reads as white: the tint is drawn for the default breath.
constexpr float kBreathHue = 10.0f / 360.0f;
// The tint is measured against this value and not against breathingMax, so a swimmer whose full
// breath is 500 starts half tinted.
constexpr float kWhiteBreath = 1000.0f;
// An ascent is weakest at depth: a quarter of its strength is always left.
constexpr float kDepthWeakening = 0.75f;
// Impulses and steadying are given per second of ten units.
constexpr float kImpulseScale = 10.0f;

Color FromHsv(float h, float s, float v) {
  // The hue wraps to one turn. A tiny negative hue can round up to a full 6 here, which the modulo
  // brings back to sector 0.
  const float hh = (h - std::floor(h)) * 6.0f;
  const int sector = static_cast<int>(hh) % 6;
  const float f = hh - std::floor(hh);
  const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}
}  // namespace

Color DWSwimmer::BreathColor(float breath) {
  // Less breath means more saturation at full brightness: 1000 gives white, 500 about (1, 0.58,
  // 0.5) and 0 about (1, 0.17, 0).
  return FromHsv(kBreathHue, math::Clamp01(1.0f - breath / kWhiteBreath), 1.0f);
}

void DWSwimmer::Start() {
  DWJumper::Start();
  breathingCurrent = breathingMax;
  // Where it floats before the run starts, so the countdown neither drowns a swimmer placed at the surface nor
  // counts as a dive.
  const float y = Height();
  // With the default line of 1.3 and tolerance of 1 the band runs from 0.3 to 2.3, and AboveWater
  // is already true from 0.3 up.
  AboveWater = y > waterLine - tolerance;
  grounded = InBand(y);
}

void DWSwimmer::Update() {
  DWJumper::Update();
  // The base's early return ends only its own update, so the steps below run whatever the game
  // status. A dead swimmer stops here, which leaves the sprite's colour to the death tint.
  if (isDead) return;
  if (breathing) {
    UpdateBreathing();
    UpdateSpriteColor();
  }
  // The swimmer is still in the band just after a stroke, so the refill waits out
  // MinimalDelayBetweenJumps; otherwise the stroke's jump would be given back at once.
  if (grounded) {
    jumping = false;
    // A floating swimmer has one jump fewer than the count: the stroke it takes in the band is not one.
    if (Time::GameTime() - lastJumpTime > MinimalDelayBetweenJumps) jumpsLeft = NumberOfJumpsAllowed - 1;
  }
}

void DWSwimmer::FixedUpdate() {
  // Pushes come before the caps, so with the defaults an air jump's push of 30 is cut to 20 in the
  // same step.
  DWJumper::FixedUpdate();
  CapVelocity();
}

bool DWSwimmer::DetermineIfGroudedConditionsAreMet() { return CheckPlayerIsInWaterline(); }

bool DWSwimmer::CheckPlayerIsInWaterline() {
  // The old flag is kept so that the sound, the ascent and the refill happen once per crossing of
  // the band's lower edge, however often this test runs.
  const bool wasAbove = AboveWater;
  const float y = Height();
  AboveWater = y > waterLine - tolerance;
  const bool inBand = InBand(y);
  if (wasAbove && !AboveWater) {
    PlayAtSwimmer(landingSound);
    StartAscendImpulsion(maxDelayBeforeAscension);
  }
  if (!wasAbove && AboveWater) {
    jumpsLeft = NumberOfJumpsAllowed - 1;
    Show(dropsParticles, true);
  }
  if (!AboveWater) Show(dropsParticles, false);
  Show(bubblesParticles, !AboveWater && !inBand);
  return inBand;
}

float DWSwimmer::DepthFactor() const {
  if (!jumpForceDecreaseInDepth) return 1.0f;
  // The lower limit of 1 also covers a swimmer above the line. With a maximum depth of 10 the
  // curve is read at 0.1 near the surface, at 0.5 for depth 5 and at 1 from depth 10 down.
  const float depth = math::Clamp(waterLine - Height(), 1.0f, jumpMaxDepth);
  return jumpForceCurve.Evaluate(depth / jumpMaxDepth);
}

bool DWSwimmer::EvaluateJumpConditions() {
  if (AboveWater && !DWJumper::EvaluateJumpConditions()) return false;
  return Time::GameTime() - lastJumpTime >= CooldownBetweenJumps;
}

void DWSwimmer::MainActionStart() { Jump(); }

void DWSwimmer::PerformJump() {
  // A running ascent would push against the new stroke.
  StopAscendImpulsion();
  DWJumper::PerformJump();
  // The base flags any jump made while not grounded, strokes under water included, so AboveWater
  // picks out the real air jumps.
  if (_doubleJumping && AboveWater) PlayAtSwimmer(doubleJumpingSound);
  if (JumpProportionalToPress && (!AboveWater || grounded)) StartDiveImpulsion();
}

void DWSwimmer::ApplyJumpForce() {
  // The zone is read when the push comes due, not at the press, so a swimmer that crosses the
  // band's edge in between gets the push of the zone it is in now.
  if (AboveWater && !grounded)
    ApplyForce(jumpForceAboveWater);
  else
    ApplyForce(-(JumpForce * DepthFactor()));
}

void DWSwimmer::MainActionEnd() {
  jumping = false;
  if (!JumpProportionalToPress) return;
  StopDiveImpulsion();
  if (AboveWater)
    StartJumpSlow();
  else
    StartAscendImpulsion(0.0f);
}

void DWSwimmer::StartAscendImpulsion(float delay) {
  StopAscendImpulsion();
  ascendImpulsionRoutine = StartRoutine(AscendImpulsionRoutine(delay));
}

void DWSwimmer::StopAscendImpulsion() {
  if (ascendImpulsionRoutine) StopRoutine(ascendImpulsionRoutine);
  ascendImpulsionRoutine = {};
  // A stopped routine never reaches its own reset, so the start time is cleared here for
  // AscentSeconds to report nothing.
  ascentFrom_ = -1.0;
  ascentCurveTime_ = 0.0f;
}

Routine DWSwimmer::AscendImpulsionRoutine(float delay) {
  // The strength is fixed from the depth at the start and does not change on the way up. A depth
  // factor of 0.5 gives 0.625 and halves a 0.15 s delay to 0.075 s.
  const float factor = 1.0f - kDepthWeakening * DepthFactor();
  ascentFrom_ = Time::GameTime() + (delay > 0.0f ? delay * DepthFactor() : 0.0f);
  if (delay > 0.0f) co_await WaitSeconds{delay * DepthFactor()};
  float t = 0.0f;
  // The push ends at the water line itself, the middle of the band, and the swimmer coasts from
  // there.
  while (Height() < waterLine) {
    const float dt = Time::DeltaTime();
    t += dt;
    ascentCurveTime_ = t;
    if (Rigidbody2D* body = rigidBody())
      body->AddForce({0.0f, impulsionCurve.Evaluate(t) * ascendContinuousForce * factor * kImpulseScale * dt},
                     ForceKind::Impulse);
    co_await WaitFrameEnd{};
  }
  ascentFrom_ = -1.0;
}

void DWSwimmer::StartDiveImpulsion() {
  StopDiveImpulsion();
  diveImpulsionRoutine = StartRoutine(DiveImpulsionRoutine());
}

void DWSwimmer::StopDiveImpulsion() {
  if (diveImpulsionRoutine) StopRoutine(diveImpulsionRoutine);
  diveImpulsionRoutine = {};
  diveFrom_ = -1.0;
}

Routine DWSwimmer::DiveImpulsionRoutine() {
  diveFrom_ = Time::GameTime() + delayBeforeDiveImpulsion;
  co_await WaitSeconds{delayBeforeDiveImpulsion};
  // Runs until a release, a new dive or leaving the band through its top. Unlike the ascent, it
  // reads the depth factor anew each frame.
  while (!(AboveWater && !grounded)) {
    if (Rigidbody2D* body = rigidBody())
      body->AddForce({0.0f, -diveContinuousForce * DepthFactor() * kImpulseScale * Time::DeltaTime()},
                     ForceKind::Impulse);
    co_await WaitFrameEnd{};
  }
  diveFrom_ = -1.0;
}

std::optional<float> DWSwimmer::AscentSeconds() const {
  // While the delay runs the result is negative: a push due at 12.1 reads -0.1 at 12.0.
  if (ascentFrom_ < 0.0) return std::nullopt;
  return static_cast<float>(Time::GameTime() - ascentFrom_);
}

std::optional<float> DWSwimmer::DiveSeconds() const {
  if (diveFrom_ < 0.0) return std::nullopt;
  return static_cast<float>(Time::GameTime() - diveFrom_);
}

void DWSwimmer::CapVelocity() {
  Rigidbody2D* body = rigidBody();
  if (!body) return;
  Vector3 v = body->velocity();
  if (v.Magnitude() < minVelocityToStabilize && grounded) {
    // The share removed grows with the step: 0.02 s at a stabilisation of 1 takes a fifth of the
    // vertical speed. Sideways speed counts in the test but is left alone.
    v.y = math::Lerp(v.y, 0.0f, Time::StepDeltaTime() * kImpulseScale * stabilisation);
    body->SetVelocity(v);
  }
  // Tests the speed as already steadied. The cap also holds inside the band, since AboveWater is
  // true there.
  if (v.y > maxDolphinJumpVelocity && AboveWater) {
    v.y = maxDolphinJumpVelocity;
    body->SetVelocity(v);
  } else if (v.y > 0.0f && v.y < minDolphinJumpVelocity && grounded) {
    v.y *= 0.5f;
    body->SetVelocity(v);
  }
}

void DWSwimmer::UpdateBreathing() {
  // Keeps the breath in range if breathingMax was lowered, and lifts a value below 0 left by the
  // previous frame.
  breathingCurrent = math::Clamp(breathingCurrent, 0.0f, breathingMax);
  if (grounded || AboveWater) {
    breathingCurrent = breathingMax;
    return;
  }
  breathingCurrent -= breathingTick * Time::DeltaTime();
  // Reaching exactly 0 is survived. This kill is not forced, unlike the one for falling out of the
  // level.
  if (breathingCurrent < 0.0f) LevelManager::Instance().KillCharacter(*this);
}

void DWSwimmer::UpdateSpriteColor() {
  if (SpriteRenderer* sprite = GetComponentInChildren<SpriteRenderer>()) sprite->color = BreathColor(breathingCurrent);
}

void DWSwimmer::UpdateAllAnimators() {
  if (Animator* a = animator()) a->SetBool("AboveWater", AboveWater);
  DWJumper::UpdateAllAnimators();
}

void DWSwimmer::Die() {
  // Repeats the base's guard, since a second call would restart the dive and its delay.
  if (isDead) return;
  DWJumper::Die();
  StopAscendImpulsion();
  StartDiveImpulsion();
}

void DWSwimmer::PlayAtSwimmer(const AudioClipRef& clip) {
  if (clip.empty()) return;
  if (DWSoundManager* sound = DWSoundManager::Instance())
    sound->PlaySound(clip.Get(), transform().position(), false, 1.0f);
  else if (SoundManager* base = FindInstance<SoundManager>())
    base->PlaySound(clip.Get(), transform().position(), false, 1.0f);
}

void DWSwimmer::Show(const Ref<GameObject>& effect, bool shown) {
  GameObject* object = effect.Get();
  // The ground test calls this on every run, so the object is switched only when its state really
  // changes.
  if (object && object->activeFlag() != shown) object->SetActive(shown);
}

}  // namespace dw
