#pragma once
#include "platform/assets/EnumNames.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/UiEventFields.hpp"
#include "platform/ui/UiGeometry.hpp"

namespace dw::ui {

class RectTransform;

/// How a scroll view treats content dragged past its ends.
enum class MovementType : uint8_t {
  /// Goes anywhere.
  Unrestricted,
  /// Stretches past the ends, then springs back.
  Elastic,
  /// Stops at the ends.
  Clamped,
};
DASHWELL_ENUM_NAMES(MovementType, {MovementType::Unrestricted, "Unrestricted"}, {MovementType::Elastic, "Elastic"},
                    {MovementType::Clamped, "Clamped"})

/// A scroll view: content larger than its viewport, moved by dragging (and carried on by inertia after a fling),
/// by the wheel, or by setting its normalized position (0 at the left and bottom, 1 at the right and top).
class ScrollRect : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  DASHWELL_COMPONENT(ScrollRect)
  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);

  /// What moves: a child of the viewport.
  Ref<RectTransform> content;
  /// The window onto the content (its own rectangle without one); give it a RectClip to clip the content.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Seconds the elastic spring takes to pull the content back.
  float elasticity = 0.1f;
  /// Keep moving after a fling, slowing down.
  bool inertia = true;
  /// The share of the speed kept after one second of coasting.
  float decelerationRate = 0.135f;
  /// Canvas units one wheel notch moves the content.
  float scrollSensitivity = 60.0f;
  /// Canvas units per second the content is moving at.
  Vector2 velocity;
  /// Runs with the normalized position whenever the content moved.
  UiEvent<Vector2> onValueChanged;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("viewport", viewport);
    v("horizontal", horizontal);
    v("vertical", vertical);
    v("movementType", movementType);
    v("elasticity", elasticity);
    v("inertia", inertia);
    v("decelerationRate", decelerationRate);
    v("scrollSensitivity", scrollSensitivity);
    v("onValueChanged", onValueChanged);
  }

  [[nodiscard]] Vector2 normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
  }
  void SetNormalizedPosition(Vector2 position);
  [[nodiscard]] float horizontalNormalizedPosition() const;
  [[nodiscard]] float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  void SetVerticalNormalizedPosition(float value);
  void StopMovement() { velocity = {}; }
  [[nodiscard]] bool dragging() const { return dragging_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerInfo& data) override;
  void OnBeginDrag(PointerInfo& data) override;
  void OnDrag(PointerInfo& data) override;
  void OnEndDrag(PointerInfo& data) override;
  void OnScroll(PointerInfo& data) override;
  void VisitRefs(RefVisitor& visitor) override;

 private:
  [[nodiscard]] const RectTransform* View() const;
  [[nodiscard]] Rect ViewBounds() const;
  /// The content's rectangle in the viewport's units, widened to the viewport where it is smaller.
  [[nodiscard]] Rect ContentBounds() const;
  /// How far the content, moved by `delta`, would have to move back to stay within the view.
  [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void SetNormalized(int axis, float value);
  [[nodiscard]] bool LocalPointer(Vector2 screen, Vector2& local) const;

  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 previousPosition_;
  bool hasPrevious_ = false;
  bool dragging_ = false;
  bool scrolling_ = false;
};

}  // namespace dw::ui
