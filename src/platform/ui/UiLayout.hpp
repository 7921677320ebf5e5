#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Object.hpp"
#include "platform/ui/UiGeometry.hpp"

namespace dw {
class Component;
class GameObject;
}  // namespace dw

namespace dw::ui {

class Graphic;
class RectTransform;

/// One thing to paint this frame, in drawing order.
struct UiEntry {
  enum class Kind : uint8_t { Graphic, OverlayUnder, OverlayOver };
  Kind kind = Kind::Graphic;
  Component* target = nullptr;
  const RectTransform* rect = nullptr;
  /// Who `target` and `rect` are, so a hit test made after they were destroyed skips them.
  ObjectId targetId;
  ObjectId rectId;
  /// The opacity the canvas groups above leave.
  float alpha = 1.0f;
  /// Whether the canvas groups above let the pointer stop here.
  bool blocksRaycasts = true;
  /// Set when a mask above limits it to `clip` (screen pixels).
  bool clipped = false;
  Rect clip;
};

/// The UI's layout pass over every enabled canvas: rectangles, layout groups and size fitters, then the graphics
/// in drawing order (canvases by sorting layer and order, each tree depth-first in sibling order) with their groups'
/// opacity and their masks. Hit tests walk that order backwards, so what is drawn on top takes the pointer.
class UiLayout {
 public:
  /// Lays out every canvas for the current screen and rebuilds the drawing order.
  static void Update();
  /// Lays out unless that was done in this frame already: for those who need the rectangles now (hit tests,
  /// keyboard navigation) in frames nobody draws or points in.
  static void EnsureCurrent();
  /// The drawing order of the last Update.
  [[nodiscard]] static const std::vector<UiEntry>& entries();
  /// The topmost graphic under a screen point that takes the pointer, as of the last Update (skipping what was
  /// destroyed since); nullptr if none.
  [[nodiscard]] static Graphic* Raycast(Vector2 screen);
  /// Lays out and tells whether a screen point is over a graphic that takes the pointer (not the game view).
  [[nodiscard]] static bool IsPointerOverUi(Vector2 screen);
  /// Layout passes run since start (statistics).
  [[nodiscard]] static int64_t passCount();
};

}  // namespace dw::ui
