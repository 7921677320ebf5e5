#pragma once
#include <string>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Math.hpp"

namespace dw {

/// Dresses the sprite renderer and the animator on its object from data when the object wakes: a picture by
/// resource name with its pivot and pixels per unit, a sorting layer and order, and an animator controller by
/// resource name. Prefabs list the renderer and the animator themselves and this beside them.
class SpriteAppearance : public Component {
 public:
  DASHWELL_COMPONENT(SpriteAppearance)

  /// The picture's resource name ("sprites/common/runner_run_0"); none when empty.
  std::string sprite;
  float pixelsPerUnit = 100.0f;
  /// Where the picture is placed from, as a fraction of its size from the bottom-left.
  Vector2 pivot{0.5f, 0.5f};
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  /// The animator controller's resource name; none when empty.
  std::string controller;

  /// Applies the settings to the renderer and animator on the object.
  void Awake() override;

  template <class V>
  void Fields(V& v) {
    v("sprite", sprite);
    v("pixelsPerUnit", pixelsPerUnit);
    v("pivot", pivot);
    v("sortingLayer", sortingLayer);
    v("sortingOrder", sortingOrder);
    v("controller", controller);
  }
};

}  // namespace dw
