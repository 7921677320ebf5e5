#pragma once
#include <cstdint>
#include <vector>

namespace dw {

class SpriteRenderer;

/// The sprite renderers that are enabled on active objects: they join in OnEnable and leave in OnDisable.
class RenderRegistry {
 public:
  static void Add(SpriteRenderer& sprite);
  static void Remove(SpriteRenderer& sprite);
  [[nodiscard]] static const std::vector<SpriteRenderer*>& Sprites();
};

}  // namespace dw
