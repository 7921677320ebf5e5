/*
 * Keeps the list of enabled canvases and the maps between canvas units and screen pixels. OnEnable
 * adds a canvas to the list, numbers it and places it if it is a root; OnDisable or the destructor
 * takes it out. ScaleFactor feeds rootRect and rootMatrix, and PlaceRoot writes both to the
 * canvas's own transform. Enabling is the one moment PlaceRoot runs from here, so after a change
 * of screen size or scale it has to be called again.
 */
#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/ui/CanvasScaling.hpp"
#include "platform/ui/RectTransform.hpp"

namespace dw::ui {
namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
uint64_t gSequence = 0;

// A root canvas's map follows the screen now; a nested one's is its rectangle's as last laid out.
Affine2 MatrixOf(const Canvas& canvas) {
  if (canvas.isRootCanvas()) return canvas.rootMatrix();
  if (const auto* rt = canvas.gameObject().GetComponent<RectTransform>()) return rt->worldMatrix();
  return {};
}
}  // namespace

// The registration and its sequence number are left out: the copy is not in the registry until its
// own OnEnable adds it.
Canvas::Canvas(const Canvas& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      overrideSorting(other.overrideSorting),
      scaleFactor(other.scaleFactor),
      sortingLayerName_(other.sortingLayerName_) {}

// The registry holds plain pointers, so a canvas destroyed while still enabled has to leave it
// here.
Canvas::~Canvas() {
  if (registered_) OnDisable();
}

int Canvas::sortingLayerIndex() const { return SortingLayers::IndexOf(sortingLayerName_); }

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return *root;
}

Canvas* Canvas::Find(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }

float Canvas::ScaleFactor() const {
  float s = scaleFactor;
  if (owner())
    if (const auto* scaler = gameObject().GetComponent<CanvasScaling>()) s = scaler->ScaleFactorFor(Screen::size());
  // The floor keeps the divisions in rootRect finite when a scale of zero or less is set.
  return s > 1e-4f ? s : 1e-4f;
}

// At scale 2 a 1920 by 1080 screen gives {-480, -270, 960, 540}; rootMatrix then takes the corner
// (-480, -270) to pixel (0, 0).
Rect Canvas::rootRect() const {
  const float s = ScaleFactor();
  const float w = static_cast<float>(Screen::width()) / s;
  const float h = static_cast<float>(Screen::height()) / s;
  return {-0.5f * w, -0.5f * h, w, h};
}

Affine2 Canvas::rootMatrix() const {
  const float s = ScaleFactor();
  return {s, 0, 0, s, 0.5f * static_cast<float>(Screen::width()), 0.5f * static_cast<float>(Screen::height())};
}

void Canvas::PlaceRoot() {
  const Affine2 m = rootMatrix();
  Transform& t = transform();
  // The world pose is what counts: a canvas kept under a manager object still puts its children in screen pixels.
  Vector3 position{m.tx, m.ty, t.position().z};
  Vector3 scale{m.a, m.a, 1.0f};
  float rotation = 0.0f;
  if (const Transform* parent = t.parent()) {
    position = parent->WorldToLocal(position);
    const Vector3 above = parent->worldScale();
    // Divides out the parent's scale: a factor of 3 under a parent scaled by 2 needs a local scale
    // of 1.5. An axis the parent flattens to 0 takes the plain factor instead of dividing by it.
    scale = {above.x != 0.0f ? m.a / above.x : m.a, above.y != 0.0f ? m.a / above.y : m.a, 1.0f};
    rotation = -parent->rotation();
  }
  // Values already in place within a small tolerance are not written again, so repeated calls
  // leave the transform alone.
  const auto near = [](Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
  };
  if (!near(t.localPosition(), position)) t.SetLocalPosition(position);
  if (!near(t.localScale(), scale)) t.SetLocalScale(scale);
  if (std::fabs(t.localRotation() - rotation) > 1e-4f) t.SetLocalRotation(rotation);
  if (auto* rt = gameObject().GetComponent<RectTransform>()) rt->SetLayout(rootRect(), m);
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screen) const { return MatrixOf(*this).Inverse().Apply(screen); }

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvas) const { return MatrixOf(*this).Apply(canvas); }

void Canvas::OnEnable() {
  if (registered_) return;
  Registry().push_back(this);
  registered_ = true;
  enableSequence_ = ++gSequence;
  if (isRootCanvas()) PlaceRoot();
}

void Canvas::OnDisable() {
  if (!registered_) return;
  auto& all = Registry();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  registered_ = false;
}

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

}  // namespace dw::ui
