#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Renderer.hpp"

namespace dw {

/// A picture file decoded once: an SVG document that can be rasterised at any size, a bitmap (PNG), or the
/// visible "missing" checker that stands in for a file that could not be read. An SVG whose root tag states its
/// size plainly is parsed when first rasterised; if its body turns out broken then, it draws as the checker.
class Picture {
 public:
  enum class Kind { Svg, Bitmap, Missing };

  /// The image at `path`, shared with every other user of the same path while any holds it; the 64 most
  /// recently loaded stay shared after their last user lets go. A file that cannot be read gives the missing
  /// image and one log line.
  static std::shared_ptr<const Picture> Load(const std::string& path);
  /// An image from file contents in memory (SVG or PNG, told apart by their contents); `name` is for logs.
  static std::shared_ptr<const Picture> FromData(std::string_view data, const std::string& name);
  /// The magenta and black checker, `size` pixels square.
  static std::shared_ptr<const Picture> MakeMissing(const std::string& name, int size = 64);

  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] const std::string& name() const { return name_; }
  /// The natural size in pixels (an SVG's intrinsic size).
  [[nodiscard]] PixelSize size() const { return size_; }
  /// A number no other image has, for keying caches.
  [[nodiscard]] uint64_t serial() const { return serial_; }
  /// True when the picture can be drawn crisply at any size (SVG and the checker); a bitmap has one size.
  [[nodiscard]] bool scalable() const { return kind_ != Kind::Bitmap; }

  /// Straight RGBA pixels of the whole picture at `size` (a bitmap gives its natural size whatever is asked).
  /// Returns the size produced, or 0 x 0 on failure (logged).
  PixelSize Rasterize(PixelSize size, std::vector<uint8_t>& rgba) const;
  /// Rows [`firstRow`, `firstRow` + `rows`) of the picture rasterised at `size` (as Rasterize would make them),
  /// written as straight RGBA into `rgba`, `size.width` * 4 bytes a row; so a large picture can be made a band at
  /// a time. Sizes as Rasterize clamps them; false on failure (logged) or for a bitmap.
  bool RasterizeRows(PixelSize size, int firstRow, int rows, uint8_t* rgba) const;
  /// The size Rasterize would produce for `size`, without drawing anything.
  [[nodiscard]] PixelSize RasterSize(PixelSize size) const;

 private:
  struct Svg;
  Picture(Kind kind, std::string name, PixelSize size);
  PixelSize RasterizeSvg(PixelSize size, std::vector<uint8_t>& rgba) const;
  bool DrawSvgRows(PixelSize size, int firstRow, int rows, uint8_t* rgba) const;
  PixelSize RasterizeMissing(PixelSize size, std::vector<uint8_t>& rgba) const;

  Kind kind_;
  std::string name_;
  PixelSize size_;
  uint64_t serial_;
  std::unique_ptr<Svg> svg_;     // parsed when first rasterised (see Picture.cpp)
  std::vector<uint8_t> bitmap_;  // straight RGBA at size_, for bitmaps
};

}  // namespace dw
