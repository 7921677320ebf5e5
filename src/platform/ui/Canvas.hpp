#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/ui/UiGeometry.hpp"

namespace dw::ui {

/// The root of a UI tree, drawn over the world in screen space. A root canvas covers the screen: its size in
/// canvas units is the screen's size divided by its scale factor (a CanvasScaling beside it sets that from a
/// reference resolution). Its transform is kept at the screen's centre and scaled, so the world positions of UI
/// objects are screen pixels (origin bottom-left, y up), even under a parent object.
/// A canvas nested in another one draws with it unless `overrideSorting` is set (pop-up lists, blockers).
class Canvas : public Component {
 public:
  DASHWELL_COMPONENT(Canvas)
  Canvas() = default;
  Canvas(const Canvas& other);
  ~Canvas() override;

  /// Within a sorting layer, canvases draw in increasing order (higher on top).
  int sortingOrder = 0;
  /// For a nested canvas: sort on its own (by layer and order) instead of drawing in its parent's flow.
  bool overrideSorting = false;
  /// Screen pixels per canvas unit when no CanvasScaling sits beside the canvas.
  float scaleFactor = 1.0f;

  template <class V>
  void Fields(V& v) {
    v("sortingLayer", sortingLayerName_);
    v("sortingOrder", sortingOrder);
    v("overrideSorting", overrideSorting);
    v("scaleFactor", scaleFactor);
  }

  [[nodiscard]] const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  /// The sorting layer's place in the sorting-layer list.
  [[nodiscard]] int sortingLayerIndex() const;

  /// No canvas above this one in the hierarchy.
  [[nodiscard]] bool isRootCanvas() const;
  /// The canvas at the top of this one's hierarchy (itself for a root canvas).
  [[nodiscard]] Canvas& rootCanvas();
  /// Screen pixels per canvas unit, as the scaler (or `scaleFactor`) gives it for the current screen.
  [[nodiscard]] float ScaleFactor() const;
  /// A root canvas's rectangle in canvas units, centred on its pivot.
  [[nodiscard]] Rect rootRect() const;
  /// A root canvas's map from canvas units to screen pixels.
  [[nodiscard]] Affine2 rootMatrix() const;
  /// Keeps a root canvas's transform at the centre of the screen, scaled by the scale factor (in world terms).
  void PlaceRoot();

  /// Screen pixels to the canvas's own units (from its centre); the inverse of CanvasToScreenPoint.
  [[nodiscard]] Vector2 ScreenToCanvasPoint(Vector2 screen) const;
  [[nodiscard]] Vector2 CanvasToScreenPoint(Vector2 canvas) const;

  /// The canvas in its hierarchy with the higher draw order: when it was enabled (ties keep that order).
  [[nodiscard]] uint64_t enableSequence() const { return enableSequence_; }

  void OnEnable() override;
  void OnDisable() override;

  /// Every enabled canvas, in the order they were enabled.
  [[nodiscard]] static const std::vector<Canvas*>& All();
  /// The first canvas at or above `object`, or nullptr.
  [[nodiscard]] static Canvas* Find(const GameObject& object);

 private:
  std::string sortingLayerName_ = "Default";
  uint64_t enableSequence_ = 0;
  bool registered_ = false;
};

}  // namespace dw::ui
