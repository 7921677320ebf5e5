/*
 * Adds a catch-up jump to the base layer's scrolling: before the scroll, the layer's distance from
 * the character is checked and, past a limit, layer and clone move together.
 */
#include "DWParallax.hpp"

#include "characters/DWJumper.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/LevelManager.hpp"

namespace dw {

void DWParallax::Start() {
  Parallax::Start();
  if (GameObject* copy = clone.Get()) copy->transform().SetParent(transform().parent());
}

void DWParallax::Update() {
  // Looked up until found; a first character that is not a DWJumper gives null, so the search
  // repeats on the next update.
  if (!player) {
    if (const LevelManager* levelManager = FindInstance<LevelManager>();
        levelManager && !levelManager->currentPlayableCharacters.empty())
      player = dynamic_cast<DWJumper*>(levelManager->currentPlayableCharacters.front().Get());
  }
  const DWJumper* character = player.Get();
  if (character && !character->IsDead() && OutOfBounds(*character))
    MoveBoth(Vector3{outOfBoundsOffset.x, outOfBoundsOffset.y, 0.0f});
  Scroll();
}

bool DWParallax::OutOfBounds(const DWJumper& character) const {
  const Vector2 limit = outOfBoundsDistanceFromPlayer;
  if (limit.x == 0.0f && limit.y == 0.0f) return false;
  const Vector3 layer = transform().position();
  const Vector3 runner = character.transform().position();
  const float dx = layer.x - runner.x;
  const float dy = layer.y - runner.y;
  // A limit of -20 on x is passed when the layer is more than 20 units to the negative side of the
  // character, as at dx = -21.
  return (limit.x > 0.0f && dx > limit.x) || (limit.y > 0.0f && dy > limit.y) || (limit.x < 0.0f && dx < limit.x) ||
         (limit.y < 0.0f && dy < limit.y);
}

}  // namespace dw
