#pragma once
#include "platform/engine/Component.hpp"
#include "platform/ui/LayoutController.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace dw::ui {

/// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("left", left);
    v("right", right);
    v("top", top);
    v("bottom", bottom);
  }
};

/// The size a layout reads from an element along an axis: its layout element's preferred size, else a layout
/// group's or a text's preferred size, else its rectangle's size.
float PreferredSize(RectTransform& element, Axis axis);

/// Places its active children one after another along an axis, in sibling order (rows of a list, a bar of
/// buttons), sizing them to their preferred sizes when it controls their size.
class LayoutGroup : public Component, public LayoutController {
 public:
  RectOffset padding;
  float spacing = 0.0f;
  /// Where the row of children sits in the free space.
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  /// Set the children's size from their preferred sizes (else keep their own).
  bool setsChildWidth = true;
  bool setsChildHeight = true;
  /// Stretch children across the free space (along the axis: share out what is left).
  bool stretchChildWidth = true;
  bool stretchChildHeight = false;

  template <class V>
  void Fields(V& v) {
    v("padding", padding);
    v("spacing", spacing);
    v("childAlignment", childAlignment);
    v("setsChildWidth", setsChildWidth);
    v("setsChildHeight", setsChildHeight);
    v("stretchChildWidth", stretchChildWidth);
    v("stretchChildHeight", stretchChildHeight);
  }

  /// The size the children need along `axis`, padding included.
  [[nodiscard]] float PreferredSizeAlong(Axis axis);
  void LayoutChildren(RectTransform& self) override;

 protected:
  explicit LayoutGroup(bool verticalLayout) : vertical_(verticalLayout) {}

 private:
  bool vertical_;
};

/// Children left to right.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  DASHWELL_COMPONENT(HorizontalLayoutGroup)
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

/// Children top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  DASHWELL_COMPONENT(VerticalLayoutGroup)
  VerticalLayoutGroup() : LayoutGroup(true) {
    stretchChildWidth = true;
    stretchChildHeight = false;
  }
};

}  // namespace dw::ui
