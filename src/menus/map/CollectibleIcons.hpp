#pragma once
#include <string>
#include <vector>

#include "core/CollectableObject.hpp"
#include "platform/assets/AssetRef.hpp"
#include "platform/engine/Math.hpp"

namespace dw {

class GameObject;

/// Fills the collectible icons of a level panel: child i of `icons` shows collectible i's picture, white when
/// the player has found it (its asset's name is among `found`), `disabledColor` otherwise. Icons beyond the
/// level's collectibles are left as they are.
void ShowCollectibles(GameObject* icons, const std::vector<AssetRef<CollectableObject>>& collectibles,
                      const std::vector<std::string>& found, Color disabledColor);

}  // namespace dw
