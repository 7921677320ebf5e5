/*
 * Hands a touching sledge over to a living sliding character, and lets a sledge left behind trail
 * off before it is destroyed. StartSlowDown first takes away its box collider and changes its
 * layer, then starts the routine that moves it frame by frame.
 */
#include "SledgeController.hpp"

#include "characters/SlidingController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

void SledgeController::OnTriggerBegin(Collider2D& other) {
  GameObject& object = other.gameObject();
  if (!object.HasTag("Player")) return;
  SlidingController* rider = object.GetComponent<SlidingController>();
  if (!rider || rider->IsDead()) return;
  rider->AttachToSledge();
  gameObject().SetActive(false);
}

void SledgeController::StartSlowDown() {
  if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) Destroy(*box);
  gameObject().SetLayer(kLeftBehindLayer);
  StartRoutine("SlowDown", SlowDown());
}

Routine SledgeController::SlowDown() {
  float elapsed = 0.0f;
  while (elapsed <= slowDownDuration) {
    // With a duration of zero the loop still runs at elapsed 0; this avoids the division and reads
    // the curve at its end.
    const float progress = slowDownDuration > 0.0f ? elapsed / slowDownDuration : 1.0f;
    const LevelManager* level = FindInstance<LevelManager>();
    const float speed = level ? level->Speed : 0.0f;
    const float dt = Time::DeltaTime();
    // At curve value 1, run speed 10 and a frame of 0.1 s, the sledge moves 1 * 0.5 * 10 * 0.1 =
    // 0.5 units toward negative x.
    transform().SetPosition(transform().position() +
                            Vector3{-slowDownCurve.Evaluate(progress) * 0.5f * speed * dt, 0.0f, 0.0f});
    elapsed += dt;
    co_await WaitFrameEnd{};
  }
  co_await WaitSeconds{kLingerSeconds};
  Destroy(gameObject());
}

}  // namespace dw
