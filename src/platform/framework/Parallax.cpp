#include "Parallax.hpp"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {
namespace {

Vector3 DirectionVector(ParallaxDirection d) {
  switch (d) {
    case ParallaxDirection::Left: return {-1.0f, 0.0f, 0.0f};
    case ParallaxDirection::Right: return {1.0f, 0.0f, 0.0f};
    case ParallaxDirection::Up: return {0.0f, 1.0f, 0.0f};
    case ParallaxDirection::Down: return {0.0f, -1.0f, 0.0f};
    case ParallaxDirection::Forwards: return {0.0f, 0.0f, 1.0f};
    case ParallaxDirection::Backwards: return {0.0f, 0.0f, -1.0f};
  }
  // Reached only by a value outside the enum: the zero direction leaves the layer standing still.
  return {};
}

/// 0 for x, 1 for y, 2 for z.
int Axis(ParallaxDirection d) {
  switch (d) {
    case ParallaxDirection::Left:
    case ParallaxDirection::Right: return 0;
    case ParallaxDirection::Up:
    case ParallaxDirection::Down: return 1;
    case ParallaxDirection::Forwards:
    case ParallaxDirection::Backwards: return 2;
  }
  return 0;
}

float OnAxis(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

}  // namespace

void Parallax::Start() {
  direction = DirectionVector(ParallaxDirection);
  const int axis = Axis(ParallaxDirection);
  // The extent of every picture of the layer along the axis; sprites have no depth, so z measures 0.
  const std::vector<SpriteRenderer*> renderers = gameObject().GetComponentsInChildren<SpriteRenderer>(true);
  bool any = false;
  float lo = 0.0f;
  float hi = 0.0f;
  for (const SpriteRenderer* r : renderers) {
    if (!r->sprite()) continue;
    const Bounds b = r->bounds();
    const float bmin = OnAxis(b.min(), axis);
    const float bmax = OnAxis(b.max(), axis);
    lo = any ? std::min(lo, bmin) : bmin;
    hi = any ? std::max(hi, bmax) : bmax;
    any = true;
  }
  width = any ? hi - lo : 0.0f;
  initialPosition = transform().position();

  const Vector3 along =
      axis == 0 ? Vector3{1.0f, 0.0f, 0.0f} : (axis == 1 ? Vector3{0.0f, 1.0f, 0.0f} : Vector3{0.0f, 0.0f, 1.0f});
  GameObject& copy = Engine::Get().scene().Instantiate(gameObject());
  copy.transform().SetPosition(initialPosition + along * width);
  // The clone only follows its layer: its own layer component must never start and clone again.
  if (Parallax* copied = copy.GetComponent<Parallax>()) {
    copied->SetEnabled(false);
    Engine::Get().scene().Destroy(*copied);
  }
  clone = copy;
  // Both copies are drawn at the size their pictures were rasterised at, the clone's pictures placed from the
  // layer's by the drawn width: they meet edge to edge on whole pixels and neither is stretched by the few
  // pixels a zooming camera puts between the wanted size and the raster.
  const std::vector<SpriteRenderer*> copies = copy.GetComponentsInChildren<SpriteRenderer>(true);
  for (std::size_t i = 0; i < renderers.size() && i < copies.size(); ++i) {
    renderers[i]->DrawAtRasterSize();
    copies[i]->DrawAtRasterSize(renderers[i]);
  }
}

void Parallax::Update() { Scroll(); }

// The comparison is strict: with a width of 20 and a start at x 0, a layer moving left stays at
// -20 and resets at -20.5.
bool Parallax::ShouldResetPosition() const {
  const Vector3 p = transform().position();
  using D = dw::ParallaxDirection;
  switch (ParallaxDirection) {
    case D::Left: return p.x + width < initialPosition.x;
    case D::Right: return initialPosition.x < p.x - width;
    case D::Up: return initialPosition.y < p.y - width;
    case D::Down: return p.y + width < initialPosition.y;
    case D::Forwards: return initialPosition.z < p.z - width;
    case D::Backwards: return p.z + width < initialPosition.z;
  }
  return false;
}

void Parallax::Scroll() {
  const LevelManager* levelManager = FindInstance<LevelManager>();
  const float speed = levelManager ? levelManager->Speed : 1.0f;
  // ParallaxSpeed 5 at a run speed of 10 gives 5 units a second; without a level manager the run
  // speed counts as 1.
  movement = direction * (ParallaxSpeed / 10.0f) * speed * Time::DeltaTime();
  MoveBoth(movement);
  // Shifting by a width, not back to initialPosition, keeps the overshoot: -20.5 becomes -0.5.
  if (ShouldResetPosition()) MoveBoth(direction * -width);
}

void Parallax::MoveBoth(Vector3 delta) {
  if (GameObject* copy = clone.Get()) copy->transform().Translate(delta);
  transform().Translate(delta);
}

}  // namespace dw
