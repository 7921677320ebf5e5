/*
 * Carries a runner by taking over its height. A trigger contact attaches the runner and takes its
 * body out of the simulation; from then on LateUpdate moves the umbrella and places the runner
 * under it. A "Jump" event, the distance limit, the runner's death or disabling the umbrella all
 * end in Detach, which gives the runner its physics back.
 */
#include "Umbrella.hpp"

#include "OrvaneJumperController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw {

void Umbrella::Awake() {
  startPosition = transform().localPosition();
  box_ = Ref<BoxCollider2D>(GetComponent<BoxCollider2D>());
  if (BoxCollider2D* box = box_.Get()) box->SetEnabled(true);
  animator = Ref<Animator>(GetComponent<Animator>());
  // A fresh umbrella climbs as a recycled one does; starting at rest it would only hold the runner in place.
  speed = speedWithCharacter;
  traveledDistance = 0.0f;
}

void Umbrella::OnEnable() {
  gameEvents_ = Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) { OnGameEvent(e); });
}

void Umbrella::OnDisable() {
  // Comes first, since a recycled umbrella may still hold a runner whose body is out of the
  // simulation.
  if (playerAttach) Detach();
  speed = speedWithCharacter;
  traveledDistance = 0.0f;
  transform().SetLocalPosition(startPosition);
  if (BoxCollider2D* box = box_.Get()) box->SetEnabled(true);
  gameEvents_.Disconnect();
}

void Umbrella::OnTriggerBegin(Collider2D& other) {
  if (playerAttach) return;
  GameObject& object = other.gameObject();
  if (!object.HasTag("Player")) return;
  auto* runner = object.GetComponent<OrvaneJumperController>();
  if (!runner || runner->IsDead()) return;
  Attach(*runner);
}

void Umbrella::Attach(OrvaneJumperController& runner) {
  character = Ref<OrvaneJumperController>(&runner);
  playerAttach = true;
  // Detach leaves the box off and OnDisable turns it on again, so the umbrella cannot grab a
  // second time before it is recycled.
  if (BoxCollider2D* box = box_.Get()) box->SetEnabled(false);
  runner.AttachToUmbrella();
  runner.DisableCollisions();
  if (Animator* model = runner.GetComponentInChildren<Animator>()) model->SetTrigger("EnterBubble");
  if (Rigidbody2D* body = runner.rigidBody()) body->SetSimulated(false);
  runner.ResetJump();
  if (Animator* own = animator.Get()) own->SetTrigger("EnterOnUnbrella");
  if (SoundManager* sound = FindInstance<SoundManager>())
    sound->PlaySound(audioClip.Get(), transform().position(), false, -1.0f);
}

void Umbrella::Detach() {
  playerAttach = false;
  if (OrvaneJumperController* runner = character.Get()) {
    if (Rigidbody2D* body = runner->rigidBody()) {
      body->SetSimulated(true);
      // It leaves the umbrella falling from rest; the jump that let go of it gives its own push.
      body->SetVelocity(Vector3{});
    }
    runner->EnableCollisions();
    runner->ResetJump();
    // Last of the calls, so the runner is left ungrounded whatever the resets before it did.
    runner->ExitUmbrella();
  }
  character.Reset();
}

void Umbrella::OnGameEvent(const GameEvent& gameEvent) {
  if (playerAttach && gameEvent.EventName == "Jump") Detach();
}

void Umbrella::LateUpdate() {
  if (!playerAttach) return;
  OrvaneJumperController* runner = character.Get();
  if (!runner || runner->IsDead()) {
    // The runner it held is gone (a lost life): nothing is carried any more.
    Detach();
    return;
  }
  const float dt = Time::DeltaTime();
  transform().SetLocalPosition(transform().localPosition() + speed * dt);
  // Taken per frame, not scaled by dt: a climb of 1.5 is used up after 60 carried frames, then the
  // umbrella sinks.
  speed.y -= kSpeedDropPerFrame;
  // Tests the distance up to the previous frame: at 0.5 a frame and a limit of 3, the seventh
  // frame reaches 3.5 and the eighth lets go.
  if (traveledDistance > maxDistance) {
    Detach();
    return;
  }
  const LevelManager* level = FindInstance<LevelManager>();
  traveledDistance += (level ? level->Speed : 0.0f) * dt;
  // The height comes from the umbrella, x and z from the runner, so the run itself carries both
  // along.
  const Vector3 own = transform().position();
  const Vector3 at = runner->transform().position();
  if (Rigidbody2D* body = runner->rigidBody())
    body->SetPosition({at.x, own.y - characterOffsetY});
  else
    runner->transform().SetPosition({at.x, own.y - characterOffsetY, at.z});
  transform().SetPosition({at.x, own.y, at.z});
}

}  // namespace dw
