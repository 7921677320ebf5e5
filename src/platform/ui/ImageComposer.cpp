/*
 * Builds an image's finished pixels at its exact size on screen. ComposeImage rasterises the
 * sprite's picture into the scratch buffer, then describes each axis as three pieces by four edges
 * in the destination and four in the raster. MapPieces turns those edges into one lookup table per
 * axis, and a single loop copies through both tables. Plain images use the same path with empty
 * outer pieces. The colour is multiplied in last.
 */
#include "platform/ui/ImageComposer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/Picture.hpp"

namespace dw::ui {
namespace {

int RoundPositive(float v) { return std::max(1, static_cast<int>(std::lround(v))); }
int Round(float v) { return static_cast<int>(std::lround(v)); }

/// For each destination column, the source column it shows: pieces [dst[i], dst[i+1]) take [src[i], src[i+1]).
void MapPieces(const int dst[4], const int src[4], int limit, std::vector<int>& map) {
  // With dst 0, 10, 90, 100 and src 0, 10, 20, 30, column 50 lies in the middle piece and takes 10
  // + 40 * 10 / 80 = 15.
  map.resize(static_cast<std::size_t>(std::max(0, dst[3])));
  for (int piece = 0; piece < 3; ++piece) {
    const int d0 = dst[piece], d1 = dst[piece + 1];
    const int s0 = src[piece], s1 = src[piece + 1];
    for (int x = d0; x < d1; ++x) {
      // Borders that meet leave no middle in the picture: the last line of the border stretches instead.
      const int s = s1 > s0 ? s0 + (x - d0) * (s1 - s0) / (d1 - d0) : s0 - 1;
      map[static_cast<std::size_t>(x)] = std::clamp(s, 0, limit - 1);
    }
  }
}

void Tint(std::vector<uint8_t>& px, Color c) {
  if (c == Color::White()) return;
  // Scaling to 256 lets the shift by 8 leave a full channel unchanged; 0.5 becomes 128 and turns
  // 255 into 127. The clamp keeps the products within a byte.
  const auto k = [](float v) { return static_cast<int>(std::lround(math::Clamp01(v) * 256.0f)); };
  const int r = k(c.r), g = k(c.g), b = k(c.b), a = k(c.a);
  for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
    px[i] = static_cast<uint8_t>(px[i] * r >> 8);
    px[i + 1] = static_cast<uint8_t>(px[i + 1] * g >> 8);
    px[i + 2] = static_cast<uint8_t>(px[i + 2] * b >> 8);
    px[i + 3] = static_cast<uint8_t>(px[i + 3] * a >> 8);
  }
}

}  // namespace

bool ComposeImage(const ImageLook& look, std::vector<uint8_t>& out, std::vector<uint8_t>& scratch) {
  const int w = look.size.width, h = look.size.height;
  if (w <= 0 || h <= 0) return false;
  out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  if (!look.sprite) {
    // White pixels multiplied by the colour give the colour itself.
    for (std::size_t i = 0; i < out.size(); i += 4) {
      out[i] = 255, out[i + 1] = 255, out[i + 2] = 255, out[i + 3] = 255;
    }
    Tint(out, look.color);
    return true;
  }
  const ::dw::Picture& picture = look.sprite->picture();
  const PixelSize natural = picture.size();
  const RectFloat& sr = look.sprite->rect();
  if (natural.width <= 0 || natural.height <= 0 || sr.w <= 0 || sr.h <= 0) return false;

  int dx[4], dy[4], tx[4], ty[4];
  PixelSize made;
  if (look.sliced) {
    // Raster pixels per natural pixel: scale 3 with multiplier 2 gives 1.5, so a border of 12 is
    // about 18 pixels both in the raster and on screen and is not stretched. The floor of 0.01
    // keeps a zero multiplier from dividing by zero.
    const float k = look.scale / std::max(0.01f, look.pixelsPerUnitMultiplier);
    made = picture.Rasterize(
        {RoundPositive(static_cast<float>(natural.width) * k), RoundPositive(static_cast<float>(natural.height) * k)},
        scratch);
    if (made.width <= 0) return false;
    const float fx = static_cast<float>(made.width) / static_cast<float>(natural.width);
    const float fy = static_cast<float>(made.height) / static_cast<float>(natural.height);
    const float unit = look.scale / std::max(0.01f, look.pixelsPerUnitMultiplier);
    float left = look.border.left * unit, right = look.border.right * unit;
    float top = look.border.top * unit, bottom = look.border.bottom * unit;
    // Borders of 30 and 30 in a width of 40 shrink to 20 each. Only the destination shrinks; the
    // source borders stay whole and are squeezed into it.
    if (left + right > static_cast<float>(w)) {
      const float f = static_cast<float>(w) / (left + right);
      left *= f, right *= f;
    }
    if (top + bottom > static_cast<float>(h)) {
      const float f = static_cast<float>(h) / (top + bottom);
      top *= f, bottom *= f;
    }
    const float sx = sr.x * fx, sy = sr.y * fy, sw = sr.w * fx, sh = sr.h * fy;
    // Rounding can make borders overlap by a pixel: 2.5 and 2.5 in a width of 5 give edges 3 and
    // 2. The middle is then empty, and the right piece, mapped last, takes column 2.
    const int dxs[4] = {0, Round(left), w - Round(right), w};
    const int dys[4] = {0, Round(top), h - Round(bottom), h};
    const int txs[4] = {Round(sx), Round(sx + look.border.left * fx), Round(sx + sw - look.border.right * fx),
                        Round(sx + sw)};
    const int tys[4] = {Round(sy), Round(sy + look.border.top * fy), Round(sy + sh - look.border.bottom * fy),
                        Round(sy + sh)};
    std::copy(dxs, dxs + 4, dx), std::copy(dys, dys + 4, dy), std::copy(txs, txs + 4, tx), std::copy(tys, tys + 4, ty);
  } else {
    // Rasterised so the shown part lands pixel for pixel on the destination.
    const float partW = sr.w * (look.u1 - look.u0), partH = sr.h * (look.v1 - look.v0);
    if (partW <= 0 || partH <= 0) return false;
    // A picture 256 wide whose sprite is 64 wide, half of it shown on 64 pixels, is asked for at
    // 512, and that half then spans 64 columns.
    made = picture.Rasterize({RoundPositive(static_cast<float>(natural.width) * static_cast<float>(w) / partW),
                              RoundPositive(static_cast<float>(natural.height) * static_cast<float>(h) / partH)},
                             scratch);
    if (made.width <= 0) return false;
    const float fx = static_cast<float>(made.width) / static_cast<float>(natural.width);
    const float fy = static_cast<float>(made.height) / static_cast<float>(natural.height);
    // At least one column and one row remain, as MapPieces takes an empty source piece for borders
    // that meet.
    const int x0 = Round((sr.x + sr.w * look.u0) * fx), x1 = std::max(x0 + 1, Round((sr.x + sr.w * look.u1) * fx));
    const int y0 = Round((sr.y + sr.h * (1.0f - look.v1)) * fy),
              y1 = std::max(y0 + 1, Round((sr.y + sr.h * (1.0f - look.v0)) * fy));
    // Only the middle piece has any extent here.
    const int dxs[4] = {0, 0, w, w}, dys[4] = {0, 0, h, h}, txs[4] = {x0, x0, x1, x1}, tys[4] = {y0, y0, y1, y1};
    std::copy(dxs, dxs + 4, dx), std::copy(dys, dys + 4, dy), std::copy(txs, txs + 4, tx), std::copy(tys, tys + 4, ty);
  }
  std::vector<int> mapX, mapY;
  MapPieces(dx, tx, made.width, mapX);
  MapPieces(dy, ty, made.height, mapY);
  // Whole RGBA pixels are moved as 32-bit words; raster rows of made.width pixels follow each
  // other without gaps.
  const auto* src = reinterpret_cast<const uint32_t*>(scratch.data());
  auto* dst = reinterpret_cast<uint32_t*>(out.data());
  for (int y = 0; y < h; ++y) {
    const bool middleRow = y >= dy[1] && y < dy[2];
    const uint32_t* row =
        src + static_cast<std::size_t>(mapY[static_cast<std::size_t>(y)]) * static_cast<std::size_t>(made.width);
    uint32_t* line = dst + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    for (int x = 0; x < w; ++x) {
      const bool hollow = look.sliced && !look.fillCenter && middleRow && x >= dx[1] && x < dx[2];
      line[x] = hollow ? 0u : row[mapX[static_cast<std::size_t>(x)]];
    }
  }
  // Hollow pixels are zero and stay so under any colour.
  Tint(out, look.color);
  return true;
}

}  // namespace dw::ui
