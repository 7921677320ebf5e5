#pragma once
#include <string>
#include <vector>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// Draws the ground line of its object's EdgeCollider2D as one smooth surface: a bright top band (snow on the
/// Mountain) over a shaded body reaching down to `bottom`, with the game's dark outline along the top. The
/// picture is drawn in slices a few units wide, made once per ground line and shared by every copy of the same
/// segment, so pooled segments cost nothing more to show. Every slice reaches up to the same height (the line's
/// highest point), so they are put on whole pixels alike and the line runs on where they meet.
class GroundLineSurface : public Behaviour {
 public:
  DASHWELL_COMPONENT(GroundLineSurface)

  /// Colours of the top band, of the body below it and of the outline ("#rrggbb").
  std::string topColor = "#f7fbff";
  std::string bodyColor = "#c9dcef";
  std::string shadeColor = "#a9c3de";
  std::string outlineColor = "#2b3a55";
  /// How deep the top band reaches below the line, in world units.
  float bandDepth = 0.45f;
  /// Where the body ends (local height).
  float bottom = -14.0f;
  /// Widest slice drawn as one picture, in world units.
  float sliceWidth = 8.0f;
  /// The sorting layer and order the slices draw at.
  std::string sortingLayer = "Platforms";
  int sortingOrder = 0;

  template <class V>
  void Fields(V& v) {
    v("topColor", topColor);
    v("bodyColor", bodyColor);
    v("shadeColor", shadeColor);
    v("outlineColor", outlineColor);
    v("bandDepth", bandDepth);
    v("bottom", bottom);
    v("sliceWidth", sliceWidth);
    v("sortingLayer", sortingLayer);
    v("sortingOrder", sortingOrder);
  }

  /// Makes the slices as children of its object.
  void Awake() override;

  /// The picture of the slice of `points` between x0 and x1 (local units), as SVG text: for tests and tools.
  [[nodiscard]] std::string SliceSvg(const std::vector<Vector2>& points, float x0, float x1) const;
  /// The slices made.
  [[nodiscard]] int sliceCount() const { return slices_; }

 private:
  int slices_ = 0;
};

}  // namespace dw
