#include "GroundLineSurface.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/render/Picture.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

namespace {
constexpr float kPixelsPerUnit = 100.0f;
// Each slice reaches this far into the next one, so the two never show a hairline between them.
constexpr float kSliceOverlap = 0.02f;
constexpr float kOutlinePixels = 5.0f;

// The line's height at x (the ends carry on flat).
float HeightAt(const std::vector<Vector2>& points, float x) {
  if (x <= points.front().x) return points.front().y;
  for (std::size_t i = 1; i < points.size(); ++i)
    if (x <= points[i].x) {
      const float t = (x - points[i - 1].x) / (points[i].x - points[i - 1].x);
      return points[i - 1].y + (points[i].y - points[i - 1].y) * t;
    }
  return points.back().y;
}

// The line between x0 and x1: its points there and the cut ends.
std::vector<Vector2> Cut(const std::vector<Vector2>& points, float x0, float x1) {
  std::vector<Vector2> cut{{x0, HeightAt(points, x0)}};
  for (const Vector2& p : points)
    if (p.x > x0 && p.x < x1) cut.push_back(p);
  cut.push_back({x1, HeightAt(points, x1)});
  return cut;
}

std::string Number(float v) {
  char text[24];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
  return text;
}

// Every slice of a line reaches up to the same height, a hair above the line's highest point (room for the
// outline). The renderer puts each picture's edges on whole pixels; slices whose tops stood at different heights
// were rounded differently, and the line stepped by a pixel where two of them met on a slope.
float PictureTop(const std::vector<Vector2>& points) {
  float top = points.front().y;
  for (const Vector2& p : points) top = std::max(top, p.y);
  return top + 0.1f;
}

// Pictures made from the same SVG text are one picture: every copy of a pooled segment shares its textures.
std::shared_ptr<const Picture> SharedPicture(const std::string& svg, const std::string& name) {
  static std::map<std::string, std::weak_ptr<const Picture>> made;
  if (auto found = made.find(svg); found != made.end())
    if (auto picture = found->second.lock()) return picture;
  auto picture = Picture::FromData(svg, name);
  made[svg] = picture;
  return picture;
}
}  // namespace

std::string GroundLineSurface::SliceSvg(const std::vector<Vector2>& points, float x0, float x1) const {
  const std::vector<Vector2> line = Cut(points, x0, x1);
  const float top = PictureTop(points);
  const float width = (x1 - x0) * kPixelsPerUnit, height = (top - bottom) * kPixelsPerUnit;
  // Picture space: x from the slice's left edge, y down from its top.
  auto px = [&](const Vector2& p) { return Number((p.x - x0) * kPixelsPerUnit); };
  auto py = [&](float y) { return Number((top - y) * kPixelsPerUnit); };
  std::string along;
  for (const Vector2& p : line) along += px(p) + "," + py(p.y) + " ";
  std::string band;  // the line lowered by the band's depth, walked back
  for (auto it = line.rbegin(); it != line.rend(); ++it) band += px(*it) + "," + py(it->y - bandDepth) + " ";
  std::string shade;  // a thin darker line under the band, where the snow's edge catches the shadow
  for (const Vector2& p : line) shade += px(p) + "," + py(p.y - bandDepth) + " ";
  const std::string w = Number(width), h = Number(height), bottomY = py(bottom);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                    "\" viewBox=\"0 0 " + w + " " + h + "\">";
  svg += "<polygon fill=\"" + bodyColor + "\" points=\"" + along + w + "," + bottomY + " 0," + bottomY + "\"/>";
  svg += "<polygon fill=\"" + topColor + "\" points=\"" + along + band + "\"/>";
  svg += "<polyline fill=\"none\" stroke=\"" + shadeColor + "\" stroke-width=\"" + Number(kOutlinePixels * 1.4f) +
         "\" stroke-linejoin=\"round\" points=\"" + shade + "\"/>";
  svg += "<polyline fill=\"none\" stroke=\"" + outlineColor + "\" stroke-width=\"" + Number(kOutlinePixels) +
         "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" points=\"" + along + "\"/>";
  svg += "</svg>";
  return svg;
}

void GroundLineSurface::Awake() {
  const EdgeCollider2D* edge = GetComponent<EdgeCollider2D>();
  if (!edge || !EdgeCollider2D::IsGroundLine(edge->points())) return;
  // A copy of a segment that already has its slices (made from one that had woken) keeps them.
  for (const Transform* child : transform().children())
    if (child->gameObject().name.rfind("Surface_", 0) == 0) ++slices_;
  if (slices_ > 0) return;
  std::vector<Vector2> points = edge->points();
  for (Vector2& p : points) p = {p.x + edge->offset().x, p.y + edge->offset().y};
  const float first = points.front().x, last = points.back().x;
  const int count = std::max(1, static_cast<int>(std::ceil((last - first) / std::max(1.0f, sliceWidth))));
  const float step = (last - first) / static_cast<float>(count);
  Scene& scene = Engine::Get().scene();
  for (int i = 0; i < count; ++i) {
    const float x0 = first + step * static_cast<float>(i);
    const float x1 = std::min(last, x0 + step + kSliceOverlap);
    const std::string svg = SliceSvg(points, x0, x1);
    const float top = PictureTop(points);
    SpriteOptions options;
    options.pixelsPerUnit = kPixelsPerUnit;
    options.pivot = {0.0f, 1.0f};  // the slice's top-left corner
    auto picture = SharedPicture(svg, gameObject().name + "_Surface");
    GameObject& slice = scene.CreateObject("Surface_" + std::to_string(i), &transform());
    slice.transform().SetLocalPosition({x0, top, 0.0f});
    auto& renderer = slice.AddComponent<SpriteRenderer>(Sprite::FromPicture(std::move(picture), options));
    renderer.SetSortingLayerName(sortingLayer);
    renderer.sortingOrder = sortingOrder;
  }
  slices_ = count;
}

}  // namespace dw
