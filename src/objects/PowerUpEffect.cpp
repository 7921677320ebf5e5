/*
 * Runs a power-up on a character from its record to its removal. SetUpEffect stores the record,
 * ResetBonus finds the character and starts the indicator and countdown, and LateUpdate keeps the
 * indicator trailing behind. The countdown, the end-of-run events and the disabling of the object
 * all lead to RemoveBonus. isDestroying marks an effect that has ended but may still be attached
 * to its object until the frame is over.
 */
#include "PowerUpEffect.hpp"

#include <algorithm>
#include <cmath>

#include "characters/DWJumper.hpp"
#include "core/DWLevelManager.hpp"
#include "core/DWSoundManager.hpp"
#include "core/GameEvents.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/GameManager.hpp"

namespace dw {

PowerUpEffect* PowerUpEffect::ActiveOn(const GameObject& object) {
  // Skipping effects that are being destroyed matters because an ended one can still be in the
  // component list, and a new pickup must not find it.
  for (const auto& component : object.components())
    if (auto* effect = dynamic_cast<PowerUpEffect*>(component.get());
        effect && !effect->isDestroying && effect->EndedByAnotherPickup())
      return effect;
  return nullptr;
}

bool PowerUpEffect::OnPlayer() const {
  const PlayableCharacter* own = character.Get();
  return own && own->gameObject().HasTag("Player");
}

bool PowerUpEffect::KillIsOurs() const {
  const DWLevelManager* level = DWLevelManager::Instance();
  const PlayableCharacter* killed = level ? level->CharacterBeingKilled() : nullptr;
  // Without a named victim the kill counts as the player's, so only an effect on the player claims
  // it.
  if (!killed) return OnPlayer();
  return killed == character.Get();
}

void PowerUpEffect::OnEnable() {
  gameEvents_ = Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) { OnGameEvent(e); });
}

void PowerUpEffect::OnDisable() {
  gameEvents_.Disconnect();
  // RemoveBonus destroys the component, which can bring control back here; the flag stops a second
  // removal.
  if (!isDestroying) RemoveBonus();
}

void PowerUpEffect::LateUpdate() {
  PowerUpIndicator* follower = indicator.Get();
  if (!follower) return;
  const Vector3 target = transform().position() + offSet;
  Transform& t = follower->transform();
  const Vector3 now = t.position();
  const float dt = Time::DeltaTime();
  // Each axis is smoothed separately, and velocity carries the motion over from one frame to the
  // next.
  t.SetPosition({math::SpringTowards(now.x, target.x, velocity.x, smoothTime, dt),
                 math::SpringTowards(now.y, target.y, velocity.y, smoothTime, dt),
                 math::SpringTowards(now.z, target.z, velocity.z, smoothTime, dt)});
}

void PowerUpEffect::SetUpEffect(AssetRef<PowerUp> record) {
  powerUp = std::move(record);
  const auto* withValue = dynamic_cast<const PowerUpValue*>(powerUp.Get());
  // A record that is not a PowerUpValue, or an empty one, gives 0.
  value = withValue ? withValue->value : 0.0f;
}

void PowerUpEffect::ResetBonus() {
  isDestroying = false;
  character = Ref<PlayableCharacter>(GetComponent<PlayableCharacter>());
  const DWJumper* jumper = GetComponentInChildren<DWJumper>(true);
  model = jumper ? jumper->ModelContainer : Ref<ModelContainer>();
  if (spawIndicator) SpawnIndicator();
  // The indicator must exist by now, because RemoveAfterDelay passes it the time left. A negative
  // duration, or no record, starts no timer, so the effect lasts until something else ends it; a
  // duration of 0 ends it on the countdown's first pass.
  if (powerUp && powerUp->duration >= 0.0f) RemoveAfterDelay();
}

void PowerUpEffect::SpawnIndicator() {
  const AssetRef<Prefab> follower = Resources::Load<Prefab>(kIndicatorTemplate);
  GameObject* copy = Instantiate(follower);
  if (!copy) {
    Log::Error(name(), ": no power-up indicator at '", kIndicatorTemplate, "'");
    return;
  }
  // Placed at its target at once, with velocity cleared below, so it does not glide in from the
  // template's position.
  copy->transform().SetPosition(transform().position() + offSet);
  indicator = Ref<PowerUpIndicator>(copy->GetComponent<PowerUpIndicator>());
  velocity = Vector3();
  PowerUpIndicator* shown = indicator.Get();
  if (!shown || !powerUp) return;
  if (SpriteRenderer* sprite = shown->spriteRenderer.Get()) sprite->SetSprite(powerUp->sprite.Get());
  shown->SetAnimator(powerUp->animatorController.Get());
}

void PowerUpEffect::DespawnIndicator() {
  if (PowerUpIndicator* shown = indicator.Get()) shown->Despawn();
  indicator.Reset();
}

void PowerUpEffect::OnGameEvent(const GameEvent& gameEvent) {
  if (gameEvent.EventName == events::kGameOver || gameEvent.EventName == events::kGoalReached) RemoveBonus();
}

float PowerUpEffect::BonusDuration() const { return powerUp ? powerUp->duration : 0.0f; }

void PowerUpEffect::RemoveAfterDelay() {
  timeLeft = BonusDuration();
  if (PowerUpIndicator* shown = indicator.Get()) shown->RemoveAfterDelay(timeLeft);
  // Stops the earlier countdown on a restart; two routines would both subtract from timeLeft and
  // end the effect early.
  StopRoutine(removeRoutine);
  removeRoutine = StartRoutine(RemoveAfterDelayRoutine(timeLeft));
}

// The argument is ignored: the routine reads timeLeft on every pass, so a change to that member
// affects a countdown already running.
Routine PowerUpEffect::RemoveAfterDelayRoutine(float /*delay*/) {
  while (true) {
    if (timeLeft <= 0.0f) {
      RemoveBonus();
      co_return;
    }
    if (GameManager::Instance().Status() == GameStatus::GameInProgress) timeLeft -= Time::DeltaTime();
    co_await WaitFrameEnd{};
  }
}

void PowerUpEffect::RemoveBonus() {
  // Set before anything else, so that OnDisable and ActiveOn already treat the effect as ended
  // during the steps below.
  isDestroying = true;
  DespawnIndicator();
  // The effect ends now, not at the end of the frame: a kill later in this frame must find it gone.
  gameEvents_.Disconnect();
  // When the whole object is being destroyed the component goes with it, so no separate request is
  // made.
  if (owner() && !gameObject().destroying()) ::dw::Destroy(static_cast<Component&>(*this));
}

void PowerUpEffect::PlayRecordSound(const AudioClipRef& clip) const {
  if (clip.empty()) return;
  if (DWSoundManager* sound = DWSoundManager::Instance())
    sound->PlaySound(clip.Get(), transform().position(), false, 1.0f);
  else if (SoundManager* base = FindInstance<SoundManager>())
    base->PlaySound(clip.Get(), transform().position(), false, 1.0f);
}

SpriteRenderer* PowerUpEffect::ModelSprite() const {
  // Once a model is set the search stays inside it, even if that finds no sprite.
  if (const ModelContainer* m = model.Get()) return m->GetComponentInChildren<SpriteRenderer>(true);
  return GetComponentInChildren<SpriteRenderer>(true);
}

}  // namespace dw
