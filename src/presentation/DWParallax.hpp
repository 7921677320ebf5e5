#pragma once
#include "characters/DWJumper.hpp"
#include "platform/framework/Parallax.hpp"

namespace dw {

/// A run's background layer: scrolls like any layer and, in levels that climb or dive, jumps by a fixed offset
/// with its clone whenever the character has gone too far from it.
class DWParallax : public Parallax {
 public:
  DASHWELL_COMPONENT(DWParallax)
  DASHWELL_FIELD_REFS

  /// The largest distance from the character to the layer along each axis; 0 switches an axis off and the
  /// sign says on which side the limit lies.
  Vector2 outOfBoundsDistanceFromPlayer;
  /// The jump of the layer and its clone when a limit is passed.
  Vector2 outOfBoundsOffset;
  /// The character followed; the level's first character when empty.
  Ref<DWJumper> player;

  /// Starts as any layer and keeps the clone under the layer's parent.
  void Start() override;
  /// Jumps when the living character is out of bounds, then scrolls.
  void Update() override;

  template <class V>
  void Fields(V& v) {
    Parallax::Fields(v);
    v("outOfBoundsDistanceFromPlayer", outOfBoundsDistanceFromPlayer);
    v("outOfBoundsOffset", outOfBoundsOffset);
    v("player", player);
  }

 private:
  /// True when the layer lies past one of the limits from the character.
  [[nodiscard]] bool OutOfBounds(const DWJumper& character) const;
};

}  // namespace dw
