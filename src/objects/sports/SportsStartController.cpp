/*
 * Reacts to what enters the panel's trigger: a ball is destroyed, while a player gets the panel's
 * sport, the sound and the shake. Awake finds the trigger box, a runner's pass switches it off,
 * and OnEnable switches it on again for the next appearance.
 */
#include "SportsStartController.hpp"

#include "characters/sports/IndoorSportsController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/SoundManager.hpp"

namespace dw {

namespace {
constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeRadius = 0.5f;
constexpr float kShakeGain = 0.4f;
constexpr float kClipVolume = 0.5f;
}  // namespace

void SportsStartController::Awake() {
  for (BoxCollider2D* box : gameObject().GetComponentsInChildren<BoxCollider2D>(true))
    if (box->isTrigger()) {
      boxCollider = Ref<BoxCollider2D>(box);
      break;
    }
}

void SportsStartController::OnEnable() {
  if (BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(true);
}

void SportsStartController::OnTriggerBegin(Collider2D& other) {
  GameObject& object = other.gameObject();
  if (object.HasTag("Ball")) {
    Destroy(object);
    return;
  }
  if (!object.HasTag("Player")) return;
  if (auto* runner = object.GetComponent<IndoorSportsController>()) {
    runner->SetIndoorSports(sport);
    // With the box off, the same pass cannot switch the sport again. A player without the sports
    // controller leaves it on.
    if (BoxCollider2D* box = boxCollider.Get()) box->SetEnabled(false);
  }
  for (const Ref<GameObject>& shown : playerObjects)
    if (GameObject* o = shown.Get()) o->SetActive(sport == IndoorSport::Running);
  if (!clip.empty())
    if (SoundManager* sound = FindInstance<SoundManager>())
      sound->PlaySound(clip.Get(), transform().position(), false, kClipVolume);
  StartRoutine("Shake", Shake());
}

Routine SportsStartController::Shake() {
  const Vector3 start = transform().localPosition();
  float elapsed = 0.0f;
  while (elapsed < kShakeSeconds) {
    elapsed += Time::DeltaTime();
    const Vector2 jolt = Engine::Get().random().InsideUnitCircle() * kShakeRadius;
    const Vector3 target = start + Vector3{jolt.x, jolt.y, 0.0f};
    // The pull toward the random target weakens with time: at 0.1 s the factor is (1 - 0.1 / 0.4)
    // * 0.4 = 0.3, at 0.3 s it is 0.1.
    transform().SetLocalPosition(
        math::Lerp(transform().localPosition(), target, (1.0f - elapsed / kShakeSeconds) * kShakeGain));
    co_await WaitFrameEnd{};
  }
  // Each step starts from the already moved position, so the panel must be put back explicitly.
  transform().SetLocalPosition(start);
  co_await NextFrame{};
}

}  // namespace dw
