/*
 * Runs a pickup from contact to hiding, with an optional pull towards the player and an optional
 * reward flight. TriggerEnter accepts one contact, starts the effects and schedules Hide; derived
 * classes that return false from ShouldPickObjectImmediately credit the reward later, for example
 * through Fly. The pull moves the object over several frames, and OnEnable puts it back.
 * wasCollected is not cleared here, so a subclass that can be collected again resets it in its own
 * OnEnable.
 */
#include "DWPickableObject.hpp"

#include "core/DWLevelManager.hpp"
#include "core/ObjectTrail.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"

namespace dw {

namespace {
constexpr float kArrivedDistance = 0.01f;
}

void DWPickableObject::Awake() {
  spriteRenderer = Ref<SpriteRenderer>(GetComponentInChildren<SpriteRenderer>(true));
  if (!animator) animator = Ref<Animator>(GetComponent<Animator>());
}

// The name must match the string TriggerEnter passes to Invoke.
void DWPickableObject::DeclareMessages() { DefineMessage("Hide", &DWPickableObject::Hide); }

void DWPickableObject::OnEnable() {
  // The zero vector stands for "never pulled", so such an object keeps its current position.
  if (initialPosition.x != 0.0f || initialPosition.y != 0.0f || initialPosition.z != 0.0f)
    transform().SetLocalPosition(initialPosition);
  asStartRoutine = false;
}

void DWPickableObject::TriggerEnter(GameObject& collidingObject) {
  if (wasCollected) return;
  wasCollected = true;
  character = Ref<PlayableCharacter>(collidingObject.GetComponent<PlayableCharacter>());
  if (!character) return;
  SpawnPickEffect();
  PlayPickSound();
  if (ShouldPickObjectImmediately()) ObjectPicked();
  if (Animator* a = animator.Get()) a->SetTrigger("Collect");
  Invoke("Hide", hideDelayAfterPickup);
}

void DWPickableObject::ForcePickUpBy(PlayableCharacter& by) { TriggerEnter(by.gameObject()); }

void DWPickableObject::Hide() { gameObject().SetActive(false); }

void DWPickableObject::StartGetCloserToThePlayer() {
  // The flag stays set after the pull ends, which allows one pull per enabling; the position must
  // be saved before the routine starts moving the object.
  if (asStartRoutine || !enabledInTree()) return;
  asStartRoutine = true;
  initialPosition = transform().localPosition();
  StartRoutine("GetCloserToThePlayerRoutine", GetCloserToThePlayerRoutine());
}

Routine DWPickableObject::GetCloserToThePlayerRoutine() {
  Ref<GameObject> player(gameObject().scene()->FindByTag("Player"));
  if (!player) co_return;
  Vector3 target = player->transform().position();
  while (true) {
    const Vector3 position = transform().position();
    const Vector3 toTarget = target - position;
    const float distance = toTarget.Magnitude();
    // Leaving at this distance also keeps the division by distance below away from zero.
    if (distance <= kArrivedDistance) co_return;
    const float step = smoothFactor * Time::DeltaTime();
    // The step is capped so it cannot overshoot: at 10.5 units/s and a 0.02 s frame it is 0.21, so
    // a target 0.15 away is reached exactly, while one 0.42 away is approached by half.
    transform().SetPosition(step >= distance ? target : position + toTarget * (step / distance));
    if (!player) co_return;
    target = player->transform().position();
    co_await WaitFrameEnd{};
  }
}

// May return nullptr when there is neither an own template nor a level manager with one; Fly
// handles that case.
const ObjectTrail* DWPickableObject::FlightTemplate(const Ref<ObjectTrail>& own) {
  if (const ObjectTrail* trail = own.Get()) return trail;
  // Segment prefabs cannot point at the GUI's objects: they share the run's flight template.
  DWLevelManager* level = DWLevelManager::Instance();
  return level ? level->coinTrailTemplate.Get() : nullptr;
}

void DWPickableObject::Fly(const ObjectTrail* trailTemplate, Vector3 from, Vector3 to,
                           const std::shared_ptr<const Sprite>& icon, void (*fallback)(int), int fallbackValue) {
  if (!trailTemplate) {
    Log::Error(name(), ": no reward flight template; the reward is credited at once");
    ObjectPicked();
    return;
  }
  GameObject& flight = Instantiate(trailTemplate->gameObject(), trailTemplate->transform().parent());
  flight.SetActive(true);
  ObjectTrail* trail = flight.GetComponent<ObjectTrail>();
  if (!trail) return;
  if (icon)
    if (SpriteRenderer* iconRenderer = trail->icon.Get()) iconRenderer->SetSprite(icon);
  // The flight can outlive this pickup, so the callback holds a Ref instead of this, and the
  // fallback is a plain function with its value copied in.
  const Ref<DWPickableObject> self(*this);
  trail->MoveFromWorldPosition(from.xy(), to.xy(), [self, fallback, fallbackValue] {
    // A segment destroyed during the flight must not swallow what the player already took.
    if (DWPickableObject* pickup = self.Get())
      pickup->ObjectPicked();
    else if (fallback)
      fallback(fallbackValue);
  });
}

}  // namespace dw
