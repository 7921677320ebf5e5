/*
 * Turns a jump into a jump count, a timed push and animator flags, and runs the character's death.
 * StartJump only queues the time a push is due; FixedUpdate later hands it to ApplyJumpForce,
 * which sets the body's velocity through ApplyForce. A release can start a routine that bleeds off
 * the upward speed, and a new press or death stops it. Speed reads and writes go to the AI driver
 * when there is one and otherwise to the level.
 */
#include "DWJumper.hpp"

#include "AIController.hpp"
#include "ModelContainer.hpp"
#include "core/DWLevelManager.hpp"
#include "core/GameEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/LevelBox.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

namespace {
constexpr float kDeathTintSeconds = 0.5f;
constexpr float kDeathLingerSeconds = 0.5f;
}  // namespace

void DWJumper::DeclareMessages() {
  // The name is bound to the virtual call, so a subclass's own ApplyJumpForce runs when the
  // message arrives.
  DefineMessage("ApplyJumpForce", [this] { ApplyJumpForce(); });
}

void DWJumper::Initialize() {
  ai = Ref<AIController>(GetComponent<AIController>());
  isDead = false;
  jumpSlowRoutine = {};
  pendingPushes_.clear();
  pendingPushes_.reserve(8);
  Jumper::Initialize();
  // The model child carries the animator; the body's own one, if any, gives way to it.
  SetAnimator(GetComponentInChildren<Animator>(true));
}

void DWJumper::Update() {
  if (GameManager::Instance().Status() != GameStatus::GameInProgress) return;
  // UpdateAllAnimators copies tempJumping back into jumping, so the flag must be saved before the
  // base update. The flags are cleared only afterwards, which makes a jump visible for one frame.
  tempJumping = jumping;
  Jumper::Update();
  tempJumping = false;
  jumping = false;
  _doubleJumping = false;
}

void DWJumper::FixedUpdate() {
  // Pushes wait for the physics step rather than for the end of a frame's updates, so a jump leaves the ground
  // on the first step after its delay instead of one step later.
  // The frame's clock, as the jump was stamped with it (the physics steps keep their own, which lags it).
  const double now = Engine::Get().clock().time;
  // The delay is constant, so due times are queued in order and the count can stop at the first
  // one still ahead. A jump stamped 2.000 is due at 2.010; the small margin absorbs rounding.
  std::size_t due = 0;
  while (due < pendingPushes_.size() && pendingPushes_[due] <= now + 1e-6) ++due;
  if (due == 0) return;
  // The due entries leave the queue before any push is applied, so each is given once. Several
  // pushes due in one step do not add up, because ApplyForce sets the velocity.
  pendingPushes_.erase(pendingPushes_.begin(), pendingPushes_.begin() + static_cast<std::ptrdiff_t>(due));
  for (std::size_t i = 0; i < due; ++i) ApplyJumpForce();
}

void DWJumper::CheckDeathConditions() {
  if (isAI() || !LevelBox::IsOutOfLevel(GetPlayableCharacterBounds())) return;
  // Forced: falling out of the level cannot be cancelled by god mode or a protecting effect.
  if (DWLevelManager* level = DWLevelManager::Instance())
    level->KillCharacter(*this, true);
  else
    LevelManager::Instance().KillCharacter(*this);
}

void DWJumper::UpdateAllAnimators() {
  jumping = tempJumping;
  if (Animator* a = animator()) a->SetBool("DoubleJumping", _doubleJumping);
  Jumper::UpdateAllAnimators();
}

void DWJumper::ResetPosition() {
  Rigidbody2D* body = rigidBody();
  if (!ShouldResetPosition || !body) return;
  Vector3 v = body->velocity();
  // The speed is proportional to the distance from the column: 2 units to its left with a
  // ResetPositionSpeed of 0.5 gives 1 unit per second to the right. The vertical speed is kept.
  v.x = (initialPosition.x - transform().position().x) * ResetPositionSpeed;
  body->SetVelocity(v);
}

void DWJumper::Die() {
  // A second call must not start another death routine or give the body deathForce again.
  if (isDead) return;
  isDead = true;
  DisableCollisions();
  if (Rigidbody2D* body = rigidBody()) body->SetVelocity(deathForce);
  PlayDieAnimation();
  // A bleed still running would eat into an upward deathForce.
  StopJumpSlow();
}

void DWJumper::MainActionStart() {
  StopJumpSlow();
  Jumper::MainActionStart();
}

void DWJumper::MainActionEnd() {
  TriggerMainActionEndEvent();
  if (JumpProportionalToPress) StartJumpSlow();
}

void DWJumper::PerformJump() { StartJump(true); }

void DWJumper::StartJump(bool logJumpsLeft) {
  // Read before anything else changes: any jump made off the ground counts as a double jump, even
  // the first one after running off an edge.
  if (!grounded) _doubleJumping = true;
  lastJumpTime = Time::GameTime();
  --jumpsLeft;
  if (logJumpsLeft) Log::Info("Number of jumps left --: ", jumpsLeft);
  Rigidbody2D* body = rigidBody();
  // A jump while falling first stops the fall dead, so the push always starts from rest.
  if (body && body->velocity().y < 0.0f) body->SetVelocity(Vector3{});
  pendingPushes_.push_back(Engine::Get().clock().time + kJumpForceDelay);
  if (!isAI()) RaiseGameEvent(events::kJump);
  lastJumpTime = Time::GameTime();
  jumping = true;
  // Both flags are needed: outside Update tempJumping is false, and UpdateAllAnimators would
  // overwrite jumping with it.
  tempJumping = true;
  UpdateAllAnimators();
}

void DWJumper::ApplyJumpForce() { ApplyForce(JumpForce); }

void DWJumper::ApplyForce(float force) {
  // Replaces the whole velocity, sideways speed included, so a jump's height does not depend on
  // how the body was moving.
  if (Rigidbody2D* body = rigidBody()) body->SetVelocity(Vector3{0.0f, force, 0.0f});
}

Routine DWJumper::JumpSlow() {
  // With the default 0.1 s this wait outlasts the 0.01 s push delay, so a bleed started together
  // with a jump finds the push already given.
  co_await WaitSeconds{jumpSlowDelayTime};
  while (BleedUpwardSpeed()) co_await NextFrame{};
}

void DWJumper::PerformSlowJump() {
  PerformJump();
  StartJumpSlow();
}

void DWJumper::TriggerMainActionEndEvent() {
  if (!isAI()) RaiseGameEvent(events::kMainActionEnd);
}

void DWJumper::StopJumpSlow() {
  if (jumpSlowRoutine) StopRoutine(jumpSlowRoutine);
}

void DWJumper::StartJumpSlow() {
  StopJumpSlow();
  jumpSlowRoutine = StartRoutine(JumpSlow());
}

void DWJumper::ResetJump() {
  jumpsLeft = NumberOfJumpsAllowed;
  Log::Info("Number of jumps left = NumberofJumpsAllowed: ", jumpsLeft);
}

void DWJumper::ForceJumpFromGround() {
  // The refill comes first because PerformJump takes one jump: with two allowed, one is left.
  // Setting grounded keeps the jump from being flagged as a double jump.
  ResetJump();
  grounded = true;
  PerformJump();
}

void DWJumper::PlaySpecialAnimation1() {
  if (Animator* a = animator()) a->SetTrigger("Special1");
}

void DWJumper::PlaySpecialAnimation2() {
  if (Animator* a = animator()) a->SetTrigger("Special2");
}

void DWJumper::PlayDieAnimation() {
  if (Animator* a = animator()) a->SetTrigger("Die");
  StartRoutine("DieRoutine", DieRoutine());
}

Routine DWJumper::DieRoutine() {
  Ref<SpriteRenderer> sprite;
  // Without a model the routine still runs its full time and removes the character; only the tint
  // is skipped.
  if (dw::ModelContainer* model = ModelContainer.Get())
    sprite = Ref<SpriteRenderer>(model->GetComponentInChildren<SpriteRenderer>(true));
  float elapsed = 0.0f;
  do {
    // Time is added before the tint, so the first colour is already slightly off pure red. After
    // 0.25 s it is halfway to white.
    elapsed += Time::DeltaTime();
    if (SpriteRenderer* s = sprite.Get())
      s->color = math::Lerp(Color::Red(), Color::White(), elapsed / kDeathTintSeconds);
    co_await WaitFrameEnd{};
  } while (elapsed < kDeathTintSeconds);
  co_await WaitSeconds{kDeathLingerSeconds};
  Destroy(gameObject());
}

float DWJumper::SpeedFactor() const {
  if (const AIController* driver = ai.Get()) return driver->speedFactor;
  const DWLevelManager* level = DWLevelManager::FindInstance();
  // Without a driver or a level the factor is neutral, while BaseSpeed and Speed fall back to 0.
  return level ? level->SpeedFactor() : 1.0f;
}

void DWJumper::SetSpeedFactor(float factor) {
  // An AI runner's factor stays on its own driver and never reaches the level's, which the
  // player's run uses.
  if (AIController* driver = ai.Get()) {
    driver->speedFactor = factor;
    return;
  }
  if (DWLevelManager* level = DWLevelManager::Instance()) level->SetSpeedFactor(factor);
}

float DWJumper::BaseSpeed() const {
  if (const AIController* driver = ai.Get()) return driver->BaseSpeed();
  const DWLevelManager* level = DWLevelManager::FindInstance();
  return level ? level->BaseSpeed() : 0.0f;
}

void DWJumper::SetBaseSpeed(float value) {
  if (AIController* driver = ai.Get()) {
    driver->SetBaseSpeed(value);
    return;
  }
  if (DWLevelManager* level = DWLevelManager::Instance()) level->SetSpeed(value);
}

float DWJumper::Speed() const {
  if (const AIController* driver = ai.Get()) return driver->Speed();
  const LevelManager* level = FindInstance<LevelManager>();
  return level ? level->Speed : 0.0f;
}

}  // namespace dw
