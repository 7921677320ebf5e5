#include "ChairRacingController.hpp"

#include <algorithm>
#include <optional>

#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/AnimatorController.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

namespace {
constexpr float kTintSeconds = 0.5f;
constexpr float kLingerSeconds = 0.5f;
// A dead racer leaves once its tint and its wait are over, as every runner does.
constexpr float kRemoveAfterDeathSeconds = kTintSeconds + kLingerSeconds;
}  // namespace

void ChairRacingController::DeclareMessages() {
  BoostController::DeclareMessages();
  DefineMessage("Recover", &ChairRacingController::Recover);
}

void ChairRacingController::Start() {
  BoostController::Start();
  isOnChair = false;
  ShowStunMarker(false);
}

void ChairRacingController::Update() {
  // The racer waits for the start on foot and sits down on its chair as the run begins.
  if (!isOnChair && !isDead && GameManager::Instance().Status() == GameStatus::GameInProgress) SetOnChair(true);
  BoostController::Update();
}

void ChairRacingController::MainActionStart() {
  if (isStuned) return;
  BoostController::MainActionStart();
}

void ChairRacingController::PerformBoost() {
  if (isStuned) return;
  BoostController::PerformBoost();
}

void ChairRacingController::Die() {
  if (isDead) return;
  BoostController::Die();
  // The shared tint leaves the racer in place (a stun must), so the death removes it itself: a racer left
  // behind would go on falling beside the one a lost life brings.
  Destroy(gameObject(), kRemoveAfterDeathSeconds);
}

void ChairRacingController::PlayDieAnimation() {
  if (Animator* a = animator()) a->SetTrigger("Die");
  StartRoutine("DieRoutine", DieRoutine());
}

Routine ChairRacingController::DieRoutine() {
  Ref<SpriteRenderer> sprite;
  if (dw::ModelContainer* model = ModelContainer.Get())
    sprite = Ref<SpriteRenderer>(model->GetComponentInChildren<SpriteRenderer>(true));
  float elapsed = 0.0f;
  do {
    elapsed += Time::DeltaTime();
    if (SpriteRenderer* s = sprite.Get()) s->color = math::Lerp(Color::Red(), Color::White(), elapsed / kTintSeconds);
    co_await WaitFrameEnd{};
  } while (elapsed < kTintSeconds);
  co_await WaitSeconds{kLingerSeconds};
}

void ChairRacingController::PlayStundAnimation() {
  PlayDieAnimation();
  // A stun taken while stunned ends with the recovery already pending.
  if (!isStuned) recoverAt_ = Time::GameTime() + stunDuration;
  isStuned = true;
  ShowStunMarker(true);
  // Never cancelled: of several stuns, the earliest recovery ends them all.
  Invoke("Recover", stunDuration);
}

void ChairRacingController::Recover() {
  isStuned = false;
  ShowStunMarker(false);
}

float ChairRacingController::StunTimeLeft() const {
  return isStuned ? static_cast<float>(std::max(0.0, recoverAt_ - Time::GameTime())) : 0.0f;
}

void ChairRacingController::SetOnChair(bool onChair) {
  if (onChair == isOnChair) return;
  isOnChair = onChair;
  if (Animator* a = animator()) {
    if (auto set = LoadSet(onChair ? onChairAnimatorController : onFootAnimatorController)) a->SetController(set);
  }
  UpdateAnimator();
}

std::shared_ptr<const AnimatorController> ChairRacingController::LoadSet(const std::string& name) const {
  if (name.empty()) return nullptr;
  Resources* resources = Services::Find<Resources>();
  std::optional<ResourceFile> file = resources ? resources->Locate(name, {".json"}) : std::nullopt;
  if (!file) {
    Log::Error(gameObject().name, ": no animator set named '", name, "'");
    return nullptr;
  }
  return AnimatorController::Load(file->path.string());
}

void ChairRacingController::ShowStunMarker(bool shown) {
  if (GameObject* marker = stunMarker.Get()) marker->SetActive(shown);
}

}  // namespace dw
