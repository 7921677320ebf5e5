#include "Platform.hpp"

#include "platform/engine/Instance.hpp"
#include "platform/framework/LevelManager.hpp"

namespace dw {

namespace {
// The level places its character at the start of the run; a platform enabled with its segment waits for it.
constexpr float kInitDelay = 0.1f;
// A body resting on the platform sinks into it by the physics' contact slop; it still stands above it.
constexpr float kRestingSink = 0.05f;
}  // namespace

bool Platform::doubleSided = false;

void Platform::DeclareMessages() { DefineMessage("Init", &Platform::Init); }

void Platform::OnEnable() { Invoke("Init", kInitDelay); }

void Platform::Init() {
  selfCollider = Ref<Collider2D>(GetComponent<Collider2D>());
  character.Reset();
  characterCollider.Reset();
  const LevelManager* level = FindInstance<LevelManager>();
  if (!level || level->currentPlayableCharacters.empty()) return;
  if (PlayableCharacter* first = level->currentPlayableCharacters.front().Get()) {
    character = Ref<PlayableCharacter>(*first);
    characterCollider = Ref<Collider2D>(first->GetComponent<Collider2D>());
  }
}

void Platform::Update() {
  Collider2D* self = selfCollider.Get();
  const Collider2D* other = characterCollider.Get();
  if (!self || !other) return;
  const bool solid = doubleSided || other->bounds().min().y > self->bounds().max().y - kRestingSink;
  if (self->enabled() != solid) self->SetEnabled(solid);
}

}  // namespace dw
