/*
 * Kills the player's runner on contact and then plays the hazard's own reaction. OnTouch filters
 * by tag, plays the end-screen sound, asks the level manager for the kill, and starts ShakeRoutine
 * if playHitAnimation is set. ShakeRoutine runs over several frames and, depending on
 * ApplyProjectionEffect, either jitters the hazard around its place or hands it to physics.
 * OnEnable undoes the throw, using the pose that Awake recorded, so the same object can be used
 * again.
 */
#include "DWKillsPlayerOnTouch.hpp"

#include "core/DWLevelManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

namespace {
constexpr float kHitDuration = 0.4f;
// Share of the way to the wanted shake position covered in a frame at full strength; it fades
// linearly as the reaction runs out.
constexpr float kShakeBlend = 0.4f;
constexpr int kThrownLayer = 11;
constexpr int kReadyLayer = 0;
}  // namespace

void DWKillsPlayerOnTouch::Awake() {
  startPosition = transform().localPosition();
  startRotation = transform().localRotation();
}

void DWKillsPlayerOnTouch::OnEnable() {
  DWActionOnTouch::OnEnable();
  transform().SetLocalPosition(startPosition);
  transform().SetLocalRotation(startRotation);
  // Only a throw changes colliders, layer, body and sorting, so a hazard that merely shakes keeps
  // the setup it was given.
  if (!ApplyProjectionEffect) return;
  if (BoxCollider2D* trigger = triggerCollider.Get()) trigger->SetEnabled(true);
  if (BoxCollider2D* solid = physicCollider.Get()) solid->SetEnabled(false);
  gameObject().SetLayer(kReadyLayer);
  if (Rigidbody2D* body = GetComponent<Rigidbody2D>()) {
    body->SetBodyType(BodyKind::Kinematic);
    body->SetVelocity({});
    body->SetAngularVelocity(0.0f);
  }
  if (SpriteRenderer* sprite = GetComponentInChildren<SpriteRenderer>(true)) {
    sprite->SetSortingLayerName("Platforms");
    sprite->sortingOrder = 1;
  }
}

void DWKillsPlayerOnTouch::OnTouch(PlayableCharacter& player) {
  // Leaving here skips the sound, the kill and both shakes for any character without the tag.
  if (!player.gameObject().HasTag("Player")) return;
  if (endScreenData && !endScreenData->sound.empty())
    if (SoundManager* sound = FindInstance<SoundManager>())
      sound->PlaySound(endScreenData->sound.Get(), Vector3(), false, -1.0f);
  // killEvenIfInvulnerable takes effect only through DWLevelManager; the plain LevelManager call
  // has no such argument.
  if (DWLevelManager* level = DWLevelManager::Instance())
    level->KillCharacter(player, killEvenIfInvulnerable);
  else
    LevelManager::Instance().KillCharacter(player);
  if (playHitAnimation) PlayHitAnimation();
  if (shakeCamera) Engine::Get().events().Raise(CameraShakeEvent{cameraShakeDuration, cameraShakeAmplitude, 0.0f});
}

void DWKillsPlayerOnTouch::PlayHitAnimation() { StartRoutine("ShakeRoutine", ShakeRoutine()); }

Routine DWKillsPlayerOnTouch::ShakeRoutine() {
  // Held as a Ref and fetched again at each use, because the sprite may be gone after a wait
  // between frames.
  Ref<SpriteRenderer> sprite(GetComponentInChildren<SpriteRenderer>(true));
  const float duration = kHitDuration;
  float elapsed = 0.0f;
  const Vector3 centre = transform().localPosition();
  Random& random = Engine::Get().random();
  if (ApplyProjectionEffect) {
    if (BoxCollider2D* trigger = triggerCollider.Get()) trigger->SetEnabled(false);
    if (BoxCollider2D* solid = physicCollider.Get()) solid->SetEnabled(true);
    gameObject().SetLayer(kThrownLayer);
    const float r1 = random.Value();
    const float r2 = random.Range(200.0f, 250.0f);
    if (Rigidbody2D* body = GetComponent<Rigidbody2D>()) {
      body->SetBodyType(BodyKind::Dynamic);
      // The sideways force is r1 times 100 and the upward force lies between 350 and 400, as r2 =
      // 200 gives 200 + 150.
      body->AddForce({r1 * 100.0f, r2 + 150.0f});
    }
    const float r3 = random.Range(-1.0f, 1.0f);
    // One random number sets both tilt and depth: r3 = 0.5 adds 21 to the rotation and draws the
    // hazard in front on "actors", while r3 = -0.5 adds 19 and puts it at order -10 in its current
    // sorting layer.
    transform().SetLocalRotation(transform().localRotation() + 2.0f * r3 + 20.0f);
    if (SpriteRenderer* s = sprite.Get()) {
      if (r3 > 0.0f) {
        s->SetSortingLayerName("actors");
        s->sortingOrder = 10;
      } else {
        s->sortingOrder = -10;
      }
    }
  }
  while (elapsed < duration) {
    elapsed += Time::DeltaTime();
    if (SpriteRenderer* s = sprite.Get()) s->color = math::Lerp(Color::Red(), Color::White(), elapsed / duration);
    if (!ApplyProjectionEffect) {
      const Vector2 offset = random.InsideUnitCircle() * shakeIntensityOnKill;
      const Vector3 wanted = centre + Vector3(offset.x, offset.y, 0.0f);
      // At 0.1 s of 0.4 s the blend is (1 - 0.25) * 0.4 = 0.3, so the hazard moves 30% of the way
      // to a fresh random point around centre.
      transform().SetLocalPosition(
          math::Lerp(transform().localPosition(), wanted, (1.0f - elapsed / duration) * kShakeBlend));
    }
    co_await WaitFrameEnd{};
  }
  // The blending leaves the hazard off centre, so a shaken one is put back exactly; a thrown one
  // stays where physics took it.
  if (!ApplyProjectionEffect) transform().SetLocalPosition(centre);
  co_await WaitFrameEnd{};
}

}  // namespace dw
