/*
 * Pairs icon children with collectibles by position and recolours them in one pass. It keeps no
 * state, so it can run again whenever the found list changes.
 */
#include "CollectibleIcons.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"

namespace dw {

void ShowCollectibles(GameObject* icons, const std::vector<AssetRef<CollectableObject>>& collectibles,
                      const std::vector<std::string>& found, Color disabledColor) {
  if (!icons) return;
  // The shorter side bounds the loop: 5 collectibles over 3 icons fill only the first 3.
  const std::size_t count = std::min(collectibles.size(), icons->transform().childCount());
  for (std::size_t i = 0; i < count; ++i) {
    auto* image = icons->transform().GetChild(i)->gameObject().GetComponent<ui::Image>();
    if (!image) continue;
    const AssetRef<CollectableObject>& collectible = collectibles[i];
    // When the record does not resolve, the icon keeps its present picture but is still coloured
    // below.
    if (const CollectableObject* record = collectible.Get()) image->sprite = record->sprite.Get();
    const std::string_view name = AssetFileName(collectible.name());
    const bool isFound = std::find(found.begin(), found.end(), name) != found.end();
    image->color = isFound ? Color::White() : disabledColor;
  }
}

}  // namespace dw
