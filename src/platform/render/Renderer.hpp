#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Math.hpp"

namespace dw {

/// A size in whole pixels.
struct PixelSize {
  int width = 0;
  int height = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

/// A rectangle in whole output pixels; the origin is the top-left corner of the output, y grows downwards.
struct RectInt {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  constexpr bool operator==(const RectInt&) const = default;
};

/// A rectangle in output pixels with sub-pixel precision; top-left origin, y downwards.
struct RectFloat {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;
  constexpr bool operator==(const RectFloat&) const = default;
};

/// The axes a drawn texture is mirrored on.
enum class Flip : uint8_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

/// Names a texture of one renderer. An empty or stale id (its texture was destroyed) draws nothing.
struct TextureId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a texture
  explicit operator bool() const { return generation != 0; }
  constexpr bool operator==(const TextureId&) const = default;
};

/// One textured quad: which part of which texture goes where, turned, mirrored and tinted.
struct TextureDraw {
  TextureId texture;
  /// The part of the texture to draw, in texture pixels; an empty rectangle means the whole texture.
  RectInt source;
  RectFloat destination;
  /// Degrees, clockwise as seen on screen, about `pivot`.
  float angle = 0.0f;
  /// The point of `destination` the rotation turns about, as a fraction of its size (0.5, 0.5: the middle).
  Vector2 pivot{0.5f, 0.5f};
  Flip flip = Flip::None;
  /// Multiplies the texture's colour; its alpha multiplies the texture's alpha. White draws the texture as is,
  /// which is the fast path on the software renderer.
  Color tint = Color::White();
};

/// Draws frames: textures made from pixels, quads, filled rectangles, a clip rectangle. Backends: SDL (a window,
/// or the software renderer on a surface for headless screenshots) and null (tests and benchmarks).
/// Coordinates are output pixels with the origin at the top-left.
class Renderer {
 public:
  virtual ~Renderer() = default;

  /// "sdl-accelerated", "sdl-software" or "null": for logs and statistics.
  [[nodiscard]] virtual const char* Name() const = 0;
  /// The size of the frame in pixels (a window's drawable size, which follows resizes).
  [[nodiscard]] virtual PixelSize OutputSize() const = 0;

  /// A texture from `width` x `height` pixels of 8-bit RGBA with straight (not premultiplied) alpha, rows
  /// `pitch` bytes apart. Returns an empty id when the backend cannot make it (logged). With `rgba` null the
  /// texture starts transparent, its pixels to be given by UpdateTexture or UpdateTextureRows.
  [[nodiscard]] virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba, int pitch) = 0;
  /// Replaces every pixel of a texture (same size and format as CreateTexture).
  virtual void UpdateTexture(TextureId texture, const uint8_t* rgba, int pitch) = 0;
  /// Replaces `rows` whole rows of a texture from `firstRow` on; `rgba` holds those rows only.
  virtual void UpdateTextureRows(TextureId texture, int firstRow, int rows, const uint8_t* rgba, int pitch) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  /// The texture's size, or 0 x 0 for an empty or stale id.
  [[nodiscard]] virtual PixelSize TextureSize(TextureId texture) const = 0;
  /// Whether textures need their pixels. A backend that never shows them (null) takes a texture's size alone,
  /// so pictures are not rasterised for nothing.
  [[nodiscard]] virtual bool UsesPixels() const { return true; }

  /// Fills the whole output (ignoring the clip rectangle) with an opaque colour.
  virtual void Clear(Color color) = 0;
  virtual void Draw(const TextureDraw& draw) = 0;
  /// Fills a rectangle, blended by the colour's alpha.
  virtual void FillRect(const RectFloat& rect, Color color) = 0;
  /// Limits drawing to `clip`; nullptr draws on the whole output again.
  virtual void SetClipRect(const RectInt* clip) = 0;

  /// Reads the frame drawn so far as straight RGBA (call it before Present). False if the backend cannot.
  virtual bool ReadPixels(std::vector<uint8_t>& rgba, PixelSize& size) = 0;
  /// Shows the frame (a window) and starts the next one.
  virtual void Present() = 0;
};

}  // namespace dw
