/*
 * Lays out the active canvases and flattens their element trees into one list in drawing order,
 * which also answers pointer hits. Update first walks each root canvas to settle rectangles and
 * matrices, noting nested canvases that sort on their own, then sorts these draw roots and
 * collects their elements with the fade, blocking and clipping inherited from above. The result
 * lives in one shared State, so Update or EnsureCurrent has to run before entries or Raycast can
 * reflect the current tree.
 */
#include "platform/ui/UiLayout.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/TypeCast.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/LayoutController.hpp"
#include "platform/ui/RectClip.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiOverlay.hpp"

namespace dw::ui {
namespace {

/// A canvas that sorts on its own: a root canvas, or a nested one that overrides sorting.
struct DrawRoot {
  Canvas* canvas;
  int layer;
  int order;
  // Running number in the order the walk meets canvases; it settles ties, so with equal layer and
  // order a nested canvas comes after the one around it.
  int discovery;
};

/// What the canvas groups and masks above an element leave it.
struct Flow {
  float alpha = 1.0f;
  bool blocks = true;
  bool clipped = false;
  // Meaningful only while clipped is true; in screen pixels.
  Rect clip;
};

struct State {
  std::vector<DrawRoot> roots;
  std::vector<UiEntry> entries;
  int64_t passes = 0;
  // Starting at -1, which no frame count equals, makes the first EnsureCurrent run a pass.
  int64_t frame = -1;  // of the last pass
  int discovery = 0;
  State() {
    roots.reserve(32);
    entries.reserve(1024);
  }
};

State& Get() {
  static State state;
  return state;
}

// A nested canvas that fails this test is no draw root: its elements stay in tree order within the
// canvas around it.
bool SortsOnItsOwn(const Canvas& canvas) { return canvas.enabled() && canvas.overrideSorting; }

void LayoutNode(Transform& t, const Rect& parentRect, const Affine2& parentMatrix) {
  GameObject& object = t.gameObject();
  if (!object.activeFlag()) return;
  RectTransform* rt = object.GetComponent<RectTransform>();
  const auto& components = object.components();
  // LayoutSelf runs before Layout reads the rectangle, so what a controller changes on its own
  // element counts in this same pass.
  if (rt)
    for (const auto& c : components)
      if (auto* controller = TypeCast<LayoutController>(c.get()); controller && c->enabled())
        controller->LayoutSelf(*rt);
  Rect rect;
  Affine2 matrix;
  if (rt) {
    rt->Layout(parentRect, parentMatrix);
    rect = rt->layoutRect();
    matrix = rt->worldMatrix();
  } else {
    // Without a RectTransform only the matrix moves on; rect stays zero-sized, and that is the
    // parent rectangle the children get. Under a parent scaled by 2, a local x of 10 lands 20
    // further right.
    const Vector3 p = t.localPosition(), s = t.localScale();
    matrix = parentMatrix * Affine2::FromTrs({p.x, p.y}, t.localRotation(), {s.x, s.y});
  }
  if (auto* canvas = object.GetComponent<Canvas>(); canvas && SortsOnItsOwn(*canvas)) {
    State& state = Get();
    state.roots.push_back({canvas, canvas->sortingLayerIndex(), canvas->sortingOrder, state.discovery++});
  }
  // Children are arranged only after this element's rectangle is final and before the recursion
  // below lays them out.
  if (rt)
    for (const auto& c : components)
      if (auto* controller = TypeCast<LayoutController>(c.get()); controller && c->enabled())
        controller->LayoutChildren(*rt);
  for (Transform* child : t.children()) LayoutNode(*child, rect, matrix);
}

void ApplyGroup(const CanvasGroup& group, Flow& flow) {
  // Ignoring the parents replaces what was inherited; otherwise alphas multiply (0.5 inside 0.8
  // gives 0.4) and one non-blocking group above is enough to stop blocking.
  if (group.ignoreParentGroups) {
    flow.alpha = group.alpha;
    flow.blocks = group.blocksRaycasts;
  } else {
    flow.alpha *= group.alpha;
    flow.blocks = flow.blocks && group.blocksRaycasts;
  }
}

void Collect(Transform& t, Flow flow, bool root) {
  GameObject& object = t.gameObject();
  if (!object.activeFlag()) return;
  // A self-sorting nested canvas is collected from its own draw root, so entering it here would
  // list its elements twice. The root flag keeps that canvas from being skipped when its own turn
  // comes.
  if (!root)
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && SortsOnItsOwn(*canvas)) return;
  State& state = Get();
  const RectTransform* rt = object.GetComponent<RectTransform>();
  const auto& components = object.components();
  // Groups apply before anything is pushed, so they also affect graphics on their own object. Flow
  // is passed by value, so siblings never see the change.
  for (const auto& c : components)
    if (const auto* group = TypeCast<const CanvasGroup>(c.get()); group && group->enabled()) ApplyGroup(*group, flow);
  const auto push = [&](UiEntry::Kind kind, Component* target) {
    state.entries.push_back(
        {kind, target, rt, target->Id(), rt ? rt->Id() : ObjectId{}, flow.alpha, flow.blocks, flow.clipped, flow.clip});
  };
  if (rt) {
    for (const auto& c : components) {
      if (!c->enabled()) continue;
      if (TypeCast<Graphic>(c.get())) push(UiEntry::Kind::Graphic, c.get());
    }
    for (const auto& c : components)
      if (auto* overlay = TypeCast<UiOverlay>(c.get()); overlay && c->enabled() && overlay->WantsOverlay())
        push(UiEntry::Kind::OverlayUnder, c.get());
    // Narrowing the clip after the pushes above leaves this object's own graphics and
    // under-overlay unclipped by its own mask. The children, and the over-overlay pushed after
    // them, do get it. Nested masks intersect: x 0 to 100 with 50 to 150 leaves 50 to 100.
    if (const auto* mask = object.GetComponent<RectClip>(); mask && mask->enabled()) {
      const Rect bounds = rt->screenBounds();
      flow.clip = flow.clipped ? Rect::Intersect(flow.clip, bounds) : bounds;
      flow.clipped = true;
    }
  }
  for (Transform* child : t.children()) Collect(*child, flow, false);
  if (rt)
    for (const auto& c : components)
      if (auto* overlay = TypeCast<UiOverlay>(c.get()); overlay && c->enabled() && overlay->WantsOverlay())
        push(UiEntry::Kind::OverlayOver, c.get());
}

/// The groups above a nested canvas that sorts on its own still fade and gate it (outermost first).
void FlowAbove(const Transform* t, Flow& flow) {
  // Recursing before applying gives outermost-first order, which lets an inner group that ignores
  // its parents discard what they contributed.
  if (!t) return;
  FlowAbove(t->parent(), flow);
  if (const auto* g = t->gameObject().GetComponent<CanvasGroup>(); g && g->enabled()) ApplyGroup(*g, flow);
}

Flow FlowAbove(const Canvas& canvas) {
  Flow flow;
  // Starts at the parent because Collect applies the canvas's own groups. Only groups are
  // gathered, so masks above a self-sorting canvas do not clip it.
  FlowAbove(canvas.transform().parent(), flow);
  return flow;
}

}  // namespace

void UiLayout::Update() {
  State& state = Get();
  ++state.passes;
  state.frame = Time::FrameCount();
  state.roots.clear();
  state.entries.clear();
  state.discovery = 0;
  for (Canvas* canvas : Canvas::All()) {
    if (!canvas->owner() || !canvas->gameObject().activeInTree() || !canvas->isRootCanvas()) continue;
    // Placed before rootRect and rootMatrix are read, as the whole tree below is laid out from
    // those two.
    canvas->PlaceRoot();
    state.roots.push_back({canvas, canvas->sortingLayerIndex(), canvas->sortingOrder, state.discovery++});
    Transform& t = canvas->transform();
    const Rect rect = canvas->rootRect();
    const Affine2 matrix = canvas->rootMatrix();
    if (auto* rt = canvas->GetComponent<RectTransform>())
      for (const auto& c : canvas->gameObject().components())
        if (auto* controller = TypeCast<LayoutController>(c.get()); controller && c->enabled())
          controller->LayoutChildren(*rt);
    for (Transform* child : t.children()) LayoutNode(*child, rect, matrix);
  }
  // A handful of canvases: an insertion sort, which needs no buffer (the standard stable sort allocates one).
  const auto before = [](const DrawRoot& a, const DrawRoot& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.discovery < b.discovery;
  };
  // Swaps only on a strict "before", and discovery numbers are unique, so the order is the same on
  // each pass over an unchanged tree.
  for (std::size_t i = 1; i < state.roots.size(); ++i)
    for (std::size_t j = i; j > 0 && before(state.roots[j], state.roots[j - 1]); --j)
      std::swap(state.roots[j], state.roots[j - 1]);
  // Collecting waits until all canvases are laid out, since the draw order runs across them and
  // the mask bounds must be final.
  for (const DrawRoot& root : state.roots)
    Collect(root.canvas->transform(), root.canvas->isRootCanvas() ? Flow{} : FlowAbove(*root.canvas), true);
}

void UiLayout::EnsureCurrent() {
  // Runs at most one pass per frame; changes made later in that frame show up only after an
  // explicit Update.
  if (Get().frame != Time::FrameCount()) Update();
}

const std::vector<UiEntry>& UiLayout::entries() { return Get().entries; }

Graphic* UiLayout::Raycast(Vector2 screen) {
  const auto& entries = Get().entries;
  // Later entries are drawn on top, so walking backwards finds the topmost hit first.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->kind != UiEntry::Kind::Graphic || !it->blocksRaycasts || !it->rect) continue;
    // Entries can outlive their objects between passes. The ids are resolved and compared with the
    // stored pointers before either pointer is dereferenced, so an entry whose object is gone is
    // skipped.
    if (Object::Resolve(it->targetId) != it->target || Object::Resolve(it->rectId) != it->rect) continue;
    auto* graphic = static_cast<Graphic*>(it->target);
    if (!graphic->raycastTarget) continue;
    if (it->clipped && !it->clip.Contains(screen)) continue;
    if (graphic->Raycast(screen, *it->rect)) return graphic;
  }
  return nullptr;
}

bool UiLayout::IsPointerOverUi(Vector2 screen) {
  // Forces a full pass even if one already ran this frame, so the answer includes changes made
  // since then, at the cost of a new layout per call.
  Update();
  return Raycast(screen) != nullptr;
}

int64_t UiLayout::passCount() { return Get().passes; }

}  // namespace dw::ui
