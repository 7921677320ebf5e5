/*
 * Measures the children of a layout group and places them along one axis. PreferredSize and
 * LayoutGroup::PreferredSizeAlong call each other, so a nested group is measured from its own
 * children. LayoutChildren walks the children twice, first to total their sizes and then to place
 * them; both walks use the same TakesPart test and size rule, so the total matches what is placed.
 */
#include "platform/ui/LayoutGroup.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/LayoutElement.hpp"

namespace dw::ui {
namespace {

// A disabled LayoutElement doesn't exclude its child, even with ignoreLayout set. The
// RectTransform check lets callers dereference that component without testing it.
bool TakesPart(const GameObject& child) {
  if (!child.activeFlag() || !child.GetComponent<RectTransform>()) return false;
  const auto* element = child.GetComponent<LayoutElement>();
  return !(element && element->enabled() && element->ignoreLayout);
}

}  // namespace

float PreferredSize(RectTransform& element, Axis axis) {
  GameObject& object = element.gameObject();
  if (const auto* e = object.GetComponent<LayoutElement>(); e && e->enabled()) {
    const float preferred = axis == Axis::Horizontal ? e->preferredWidth : e->preferredHeight;
    // Zero counts as an override; a negative value falls through to the group, the text and last
    // the current rectangle.
    if (preferred >= 0.0f) return preferred;
  }
  if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled())
    return group->PreferredSizeAlong(axis);
  if (auto* text = object.GetComponent<Text>(); text && text->enabled())
    return axis == Axis::Horizontal ? text->preferredWidth() : text->preferredHeight();
  const Rect r = element.rect();
  return axis == Axis::Horizontal ? r.width : r.height;
}

float LayoutGroup::PreferredSizeAlong(Axis axis) {
  const bool along = (axis == Axis::Vertical) == vertical_;
  float size = 0.0f;
  int count = 0;
  for (Transform* t : transform().children()) {
    if (!TakesPart(t->gameObject())) continue;
    const float s = PreferredSize(*t->gameObject().GetComponent<RectTransform>(), axis);
    // Sizes add up along the group's direction; across it the largest wins. Heights 20 and 30 in a
    // vertical group with spacing 5 and padding 10 at top and bottom give 20 + 30 + 5 + 20 = 75.
    size = along ? size + s : std::max(size, s);
    ++count;
  }
  if (along && count > 1) size += spacing * static_cast<float>(count - 1);
  return size + (axis == Axis::Vertical ? padding.top + padding.bottom : padding.left + padding.right);
}

void LayoutGroup::LayoutChildren(RectTransform& self) {
  const Rect r = self.layoutRect();
  const float innerW = r.width - padding.left - padding.right;
  const float innerH = r.height - padding.top - padding.bottom;
  const float innerAlong = vertical_ ? innerH : innerW;
  const float innerAcross = vertical_ ? innerW : innerH;
  const bool controlAlong = vertical_ ? setsChildHeight : setsChildWidth;
  const bool controlAcross = vertical_ ? setsChildWidth : setsChildHeight;
  const bool expandAlong = vertical_ ? stretchChildHeight : stretchChildWidth;
  const bool expandAcross = vertical_ ? stretchChildWidth : stretchChildHeight;
  const Axis alongAxis = vertical_ ? Axis::Vertical : Axis::Horizontal;
  const Axis acrossAxis = vertical_ ? Axis::Horizontal : Axis::Vertical;

  int count = 0;
  float total = 0.0f;
  for (Transform* t : transform().children()) {
    if (!TakesPart(t->gameObject())) continue;
    auto& rt = *t->gameObject().GetComponent<RectTransform>();
    const Rect cr = rt.rect();
    total += controlAlong ? PreferredSize(rt, alongAxis) : (vertical_ ? cr.height : cr.width);
    ++count;
  }
  if (count == 0) return;
  total += spacing * static_cast<float>(count - 1);
  // Children that overflow leave no spare space, so they start at the padding and run past the far
  // edge.
  const float spare = std::max(0.0f, innerAlong - total);
  const float share = controlAlong && expandAlong ? spare / static_cast<float>(count) : 0.0f;
  // Read as row * 3 + column: 5 gives column 2 and row 1, so factors 1 and 0.5.
  const int column = static_cast<int>(childAlignment) % 3;
  const int row = static_cast<int>(childAlignment) / 3;
  const float alignAlong = vertical_ ? static_cast<float>(row) * 0.5f : static_cast<float>(column) * 0.5f;
  const float alignAcross = vertical_ ? static_cast<float>(column) * 0.5f : static_cast<float>(row) * 0.5f;
  // Shares use up the spare space, so alignment shifts the start only without them. With 40 spare,
  // two children grow by 20 each, or a centred pair starts 20 in.
  float at = (vertical_ ? padding.top : padding.left) + (share > 0.0f ? 0.0f : spare * alignAlong);
  for (Transform* t : transform().children()) {
    if (!TakesPart(t->gameObject())) continue;
    auto& rt = *t->gameObject().GetComponent<RectTransform>();
    const Rect cr = rt.rect();
    const float along = (controlAlong ? PreferredSize(rt, alongAxis) : (vertical_ ? cr.height : cr.width)) + share;
    float across = vertical_ ? cr.width : cr.height;
    if (controlAcross) across = expandAcross ? innerAcross : std::min(innerAcross, PreferredSize(rt, acrossAxis));
    // A horizontal group measures this inset from the bottom, hence the reversed factor: row 0
    // puts all the free space below the child.
    const float acrossInset = (vertical_ ? padding.left : padding.bottom) +
                              (innerAcross - across) * (vertical_ ? alignAcross : 1.0f - alignAcross);
    if (vertical_) {
      rt.SetInsetAndSizeFromParentEdge(Edge::Top, at, along);
      rt.SetInsetAndSizeFromParentEdge(Edge::Left, acrossInset, across);
    } else {
      rt.SetInsetAndSizeFromParentEdge(Edge::Left, at, along);
      rt.SetInsetAndSizeFromParentEdge(Edge::Bottom, acrossInset, across);
    }
    at += along + spacing;
  }
}

}  // namespace dw::ui
