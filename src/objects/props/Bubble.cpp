/*
 * Picks up a character that touches it and carries it until the ride ends. CharacterEnterBubble
 * switches the passenger's collider and physics off, and LateUpdate then places the passenger by
 * hand. A jump event, ground, another bubble, the distance limit, a vanished passenger or
 * disabling the bubble all end in Explode, which gives control back. The exploding flag lets
 * Explode run once until ResetPosition clears it.
 */
#include "Bubble.hpp"

#include <algorithm>

#include "characters/DWJumper.hpp"
#include "core/GameEvents.hpp"
#include "objects/DWPickableObject.hpp"
#include "objects/props/Platform.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace dw {

// Shared by all bubbles, so a character riding in one is refused by the others.
std::vector<Ref<PlayableCharacter>> Bubble::characters;

namespace {
Collider2D* CharacterCollider(PlayableCharacter& player) { return player.GetComponent<Collider2D>(); }
}  // namespace

bool Bubble::IsCarried(const PlayableCharacter& player) {
  return std::any_of(characters.begin(), characters.end(),
                     [&](const Ref<PlayableCharacter>& c) { return c.Get() == &player; });
}

void Bubble::Forget(const PlayableCharacter* player) {
  // Characters removed from the scene inside a bubble leave empty handles behind: they go too.
  characters.erase(std::remove_if(characters.begin(), characters.end(),
                                  [&](const Ref<PlayableCharacter>& c) { return !c || c.Get() == player; }),
                   characters.end());
}

void Bubble::Awake() {
  animator = Ref<Animator>(GetComponent<Animator>());
  Transform& own = transform();
  if (own.childCount() > 0) body = Ref<GameObject>(own.GetChild(0)->gameObject());
  // Kept from before the first ResetPosition, so the random start offsets do not add up over
  // reuses.
  originalPosition = own.localPosition();
}

void Bubble::OnEnable() {
  DWActionOnTouch::OnEnable();
  ResetPosition();
  gameEvents_ = Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) { OnGameEvent(e); });
}

void Bubble::OnDisable() {
  // Explode has to come first: it releases the passenger, and ResetPosition then clears exploding
  // for the next use.
  Explode();
  ResetPosition();
  gameEvents_.Disconnect();
}

void Bubble::ResetPosition() {
  exploding = false;
  const float r = Engine::Get().random().Range(startOffsetY.x, startOffsetY.y);
  transform().SetLocalPosition(originalPosition + Vector3{0.0f, r, 0.0f});
}

void Bubble::OnGameEvent(const GameEvent& event) {
  if (carrying_ && event.EventName == events::kJump) Explode();
}

void Bubble::OnTriggerBegin(Collider2D& other) {
  DWActionOnTouch::OnTriggerBegin(other);
  GameObject& object = other.gameObject();
  PlayableCharacter* passenger = character.Get();
  if (!passenger) return;
  // The bubble collects for its passenger, whose own collider is off.
  if (DWPickableObject* pickup = object.GetComponent<DWPickableObject>()) pickup->ForcePickUpBy(*passenger);
  static const int ground = PhysicsLayers::LayerIndex("Ground");
  if (carrying_ && (object.layer() == ground || object.HasTag("Bubble"))) Explode();
}

void Bubble::OnTouch(PlayableCharacter& player) {
  if (carrying_ || exploding || IsCarried(player)) return;
  CharacterEnterBubble(player);
}

void Bubble::CharacterEnterBubble(PlayableCharacter& player) {
  character = Ref<PlayableCharacter>(player);
  carrying_ = true;
  traveledDistance = 0.0f;
  characters.emplace_back(player);
  // LateUpdate subtracts the same offset: a character at y 2 with an offset of 0.5 puts the bubble
  // at 2.5, and the character is placed at 2 again, plus the body's local height.
  transform().SetPosition(player.transform().position() + Vector3{0.0f, characterOffsetY, 0.0f});
  Platform::doubleSided = true;
  PlayClip(enterBubbleClip);
  if (Animator* a = animator.Get()) a->SetTrigger("Enter");
  if (Collider2D* collider = CharacterCollider(player)) collider->SetEnabled(false);
  if (Animator* a = player.GetComponentInChildren<Animator>(true)) a->SetTrigger("EnterBubble");
  // Out of the simulation, the body does not work against the position that LateUpdate sets.
  if (Rigidbody2D* rb = player.GetComponent<Rigidbody2D>()) rb->SetSimulated(false);
  if (auto* jumper = dynamic_cast<DWJumper*>(&player)) jumper->ResetJump();
}

void Bubble::Explode() {
  if (exploding) return;
  if (Animator* a = animator.Get()) a->SetTrigger("Die");
  // From here on OnTouch takes nobody in, even if the bubble was empty.
  exploding = true;
  if (!carrying_) return;
  carrying_ = false;
  PlayableCharacter* passenger = character.Get();
  // Clearing the handle stops LateUpdate from moving the character; the local pointer still serves
  // the steps below.
  character.Reset();
  // With a null passenger this drops just the empty handles.
  Forget(passenger);
  PlayClip(exitBubbleClip);
  Platform::doubleSided = false;
  // A passenger removed from the scene while carried has nothing to get back.
  if (!passenger) return;
  if (Rigidbody2D* rb = passenger->GetComponent<Rigidbody2D>()) rb->SetSimulated(true);
  // A passenger that died during the ride keeps its collider off.
  if (Collider2D* collider = CharacterCollider(*passenger); collider && !passenger->IsDead())
    collider->SetEnabled(true);
  if (Animator* a = passenger->GetComponentInChildren<Animator>(true)) a->SetTrigger("ExitBubble");
  if (auto* jumper = dynamic_cast<DWJumper*>(passenger)) jumper->ResetJump();
}

void Bubble::LateUpdate() {
  const float dt = Time::DeltaTime();
  Transform& own = transform();
  Vector3 local = own.localPosition() + (carrying_ ? speedWithCharacter : initialSpeed) * dt;
  // The ceiling applies to the local height, with or without a passenger.
  local.y = std::min(local.y, maxPositionY);
  own.SetLocalPosition(local);
  // Tested before this frame's distance is added, so a ride that passes maxDistance now ends in
  // the next LateUpdate.
  if (traveledDistance > maxDistance) Explode();
  // Read after the possible Explode above, which empties the handle, so a passenger just released
  // is not moved again.
  PlayableCharacter* passenger = character.Get();
  if (carrying_ && !passenger) Explode();
  if (!passenger) return;
  // The distance comes from the level's speed, not the bubble's own movement: speed 10 over 0.02 s
  // adds 0.2.
  if (const LevelManager* level = FindInstance<LevelManager>()) traveledDistance += level->Speed * dt;
  const Vector3 at = passenger->transform().position();
  const float bubbleY = own.position().y;
  const float bodyY = body ? body->transform().localPosition().y : 0.0f;
  passenger->transform().SetPosition({at.x, bubbleY - characterOffsetY + bodyY, at.z});
  // The bubble takes x and z from its passenger, so during a ride its own speed shows only in its
  // height.
  own.SetPosition({at.x, bubbleY, at.z});
}

void Bubble::PlayClip(const AudioClipRef& clip) {
  if (clip.empty()) return;
  if (SoundManager* sound = FindInstance<SoundManager>()) sound->PlaySound(clip.Get(), transform().position());
}

}  // namespace dw
