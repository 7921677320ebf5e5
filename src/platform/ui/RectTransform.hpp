#pragma once
#include "platform/engine/Component.hpp"
#include "platform/ui/UiGeometry.hpp"

namespace dw::ui {

/// One of the two directions of a rectangle.
enum class Axis { Horizontal, Vertical };
/// One side of the parent's rectangle.
enum class Edge { Left, Right, Top, Bottom };

/// The rectangle of a UI element: anchors in the parent's rectangle (fractions of it), a pivot (a fraction of its
/// own rectangle), a size added to the anchors' span and the pivot's position from the anchors' reference point.
/// It keeps the object's transform local position in step (in canvas units), so UI objects' world positions read
/// in screen pixels; a local position set directly on the transform is taken back as the anchored position.
class RectTransform : public Component {
 public:
  DASHWELL_COMPONENT(RectTransform)

  [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
  [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
  [[nodiscard]] Vector2 pivot() const { return pivot_; }
  /// The pivot's position relative to the anchors' reference point, in canvas units.
  [[nodiscard]] Vector2 anchoredPosition() const;
  /// The size beyond the span of the anchors (the whole size when both anchors are equal).
  [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
  /// The lower-left corner relative to the lower-left anchor.
  [[nodiscard]] Vector2 offsetMin() const;
  /// The upper-right corner relative to the upper-right anchor.
  [[nodiscard]] Vector2 offsetMax() const;

  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  /// Gives the rectangle `size` along `axis` whatever its anchors span.
  void SetSizeAlong(Axis axis, float size);
  /// Anchors the rectangle to one edge of its parent, `inset` from it, `size` long across that edge.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  /// Anchors to the parent's whole rectangle, inset by `inset` on every side.
  void Stretch(float inset = 0.0f);

  /// The five values in scene and prefab files. Reading sets them as they are, so the order they are read in makes
  /// no difference, and the rectangle is the one the setters give with the same values.
  template <class V>
  void Fields(V& v) {
    v("anchorMin", anchorMin_);
    v("anchorMax", anchorMax_);
    v("pivot", pivot_);
    v("anchoredPosition", anchoredPosition_);
    v("sizeDelta", sizeDelta_);
  }
  /// Takes in a local position set on the transform since the last layout, so the file holds where the element is.
  void BeforeWrite() { anchoredPosition_ = anchoredPosition(); }

  /// The rectangle in the element's own units relative to its pivot, computed now from its parents'.
  [[nodiscard]] Rect rect() const;
  /// The corners in screen pixels (the world space of UI objects): lower-left, upper-left, upper-right, lower-right.
  void WorldCorners(Vector3 corners[4]) const;

  /// Layout pass: places the element in `parentRect` (its parent's rectangle) and keeps its geometry.
  void Layout(const Rect& parentRect, const Affine2& parentMatrix);
  /// Local units to screen pixels, as of the last layout pass.
  [[nodiscard]] const Affine2& worldMatrix() const { return world_; }
  /// The rectangle as of the last layout pass.
  [[nodiscard]] const Rect& layoutRect() const { return rect_; }
  /// The screen box of the rectangle as of the last layout pass.
  [[nodiscard]] Rect screenBounds() const { return world_.Bounds(rect_); }
  /// Whether a screen point falls inside the rectangle as last laid out.
  [[nodiscard]] bool ContainsScreenPoint(Vector2 screen) const {
    return rect_.Contains(world_.Inverse().Apply(screen));
  }
  /// Sets the layout geometry directly (the root canvas, which the screen sizes).
  void SetLayout(const Rect& r, const Affine2& m) {
    rect_ = r;
    world_ = m;
  }

 private:
  [[nodiscard]] Rect ParentRect() const;
  [[nodiscard]] Rect RectIn(const Rect& parentRect) const;
  [[nodiscard]] Vector2 AnchorReference(const Rect& parentRect) const;
  /// Takes back a local position that was set on the transform since this component last placed it.
  void Sync(const Rect& parentRect);
  void Apply(const Rect& parentRect);
  template <class F>
  void Edit(F&& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100.0f, 100.0f};
  Vector2 written_;  // the local position last written to the transform
  bool hasWritten_ = false;
  Rect rect_;
  Affine2 world_;
};

}  // namespace dw::ui
