/*
 * Keeps an unordered list in which every sprite stores its own index, so adding and removing need
 * no search.
 */
#include "platform/render/RenderRegistry.hpp"

#include "platform/render/SpriteRenderer.hpp"

namespace dw {
namespace {
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
std::vector<SpriteRenderer*>& List() {
  static std::vector<SpriteRenderer*> sprites = [] {
    std::vector<SpriteRenderer*> v;
    v.reserve(1024);
    return v;
  }();
  return sprites;
}
uint64_t gNextSequence = 1;
}  // namespace

void RenderRegistry::Add(SpriteRenderer& sprite) {
  auto& state = sprite.drawState();
  if (state.registryIndex != kNone) return;
  auto& list = List();
  state.registryIndex = list.size();
  // A fresh number at each enabling gives SpriteBatch its final tie-break, as list positions do
  // not keep that order.
  state.sequence = gNextSequence++;
  list.push_back(&sprite);
}

void RenderRegistry::Remove(SpriteRenderer& sprite) {
  auto& state = sprite.drawState();
  if (state.registryIndex == kNone) return;
  auto& list = List();
  // The last entry fills the gap: removing A from [A, B, C] leaves [C, B], with C's index now 0.
  SpriteRenderer* last = list.back();
  list[state.registryIndex] = last;
  last->drawState().registryIndex = state.registryIndex;
  list.pop_back();
  // Set last, because when the sprite is itself the last entry the lines above write its old index
  // back.
  state.registryIndex = kNone;
}

const std::vector<SpriteRenderer*>& RenderRegistry::Sprites() { return List(); }

}  // namespace dw
