#pragma once
#include "AssetNames.hpp"

namespace dw {

/// One hidden collectible; the asset's own name identifies it in the player's progress.
struct CollectableObject {
  SpriteRef sprite;

  template <class V>
  void Fields(V& v) {
    v("sprite", sprite);
  }
};

}  // namespace dw
