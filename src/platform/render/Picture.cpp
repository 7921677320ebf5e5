#include "platform/render/Picture.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/engine/DataFile.hpp"
#include "platform/engine/Log.hpp"
#include "platform/render/SvgHeader.hpp"

namespace dw {
namespace {

uint64_t gNextSerial = 1;
constexpr int kMaxRasterSide = 4096;

std::map<std::string, std::weak_ptr<const Picture>>& LoadedPictures() {
  static std::map<std::string, std::weak_ptr<const Picture>> images;
  return images;
}

// Short-lived objects (a coin's reward flight, a pooled power-up's indicator) would otherwise read and parse
// their picture again each time the last holder lets go, and the renderer would rasterise it again under a new
// serial. The most recently loaded images are held on to, so memory stays bounded.
constexpr std::size_t kRecentPicturesKept = 64;

void KeepRecent(const std::shared_ptr<const Picture>& image) {
  static std::deque<std::shared_ptr<const Picture>> recent;
  if (!recent.empty() && recent.front() == image) return;
  if (auto it = std::find(recent.begin(), recent.end(), image); it != recent.end()) recent.erase(it);
  recent.push_front(image);
  if (recent.size() > kRecentPicturesKept) recent.pop_back();
}

bool LooksLikePng(std::string_view data) { return data.size() >= 8 && data.substr(0, 8) == "\x89PNG\r\n\x1a\n"; }

// The size a PNG declares in its header (the first chunk, right after the signature), read before anything is
// decoded: a small file may declare a picture of gigabytes. Nothing when the header is not there.
std::optional<PixelSize> DeclaredPngSize(std::string_view data) {
  if (data.size() < 24 || data.substr(12, 4) != "IHDR") return std::nullopt;
  auto word = [&](std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
  };
  const uint32_t width = word(16), height = word(20);
  if (width > static_cast<uint32_t>(INT32_MAX) || height > static_cast<uint32_t>(INT32_MAX)) return PixelSize{-1, -1};
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// One key per file, however its path was spelt ("a/./b.png", "a//b.png", a link to it).
std::string CacheKey(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
  return ec ? std::filesystem::path(path).lexically_normal().string() : canonical.string();
}

// Cairo keeps premultiplied ARGB in native-endian words; sprites are straight RGBA bytes.
void Unpremultiply(const unsigned char* argb, int stride, PixelSize size, uint8_t* out) {
  for (int y = 0; y < size.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(argb + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < size.width; ++x, out += 4) {
      const uint32_t p = row[x];
      const uint32_t a = p >> 24;
      if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      const auto straight = [a](uint32_t c) {
        return static_cast<uint8_t>(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
      };
      out[0] = straight((p >> 16) & 0xff);
      out[1] = straight((p >> 8) & 0xff);
      out[2] = straight(p & 0xff);
      out[3] = static_cast<uint8_t>(a);
    }
  }
}

}  // namespace

// A document whose root tag gives its size plainly is parsed when first drawn: a run that never draws (a
// headless one) never pays for it, and one that does pays at the same first frame as before.
struct Picture::Svg {
  RsvgHandle* handle = nullptr;
  std::string source;  // the document until it is parsed
  bool unreadable = false;
  double width = 0.0;
  double height = 0.0;
  ~Svg() {
    if (handle) g_object_unref(handle);
  }
};

namespace {
RsvgHandle* ParseSvg(std::string_view data, const std::string& name) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size(), &error);
  if (!handle)
    Log::Warning("render: cannot read SVG image '", name, "': ", error ? error->message : "not an SVG or PNG file");
  if (error) g_error_free(error);
  return handle;
}

PixelSize NaturalSize(double width, double height) {
  return {static_cast<int>(std::ceil(width - 1e-3)), static_cast<int>(std::ceil(height - 1e-3))};
}
}  // namespace

Picture::Picture(Kind kind, std::string name, PixelSize size)
    : kind_(kind), name_(std::move(name)), size_(size), serial_(gNextSerial++) {}

Picture::~Picture() = default;

std::shared_ptr<const Picture> Picture::Load(const std::string& path) {
  auto& loaded = LoadedPictures();
  const std::string key = CacheKey(path);
  if (auto it = loaded.find(key); it != loaded.end()) {
    if (auto image = it->second.lock()) {
      KeepRecent(image);
      return image;
    }
  }
  std::string data, error;
  std::shared_ptr<const Picture> image;
  if (!ReadFileText(path, data, error)) {
    Log::Warning("render: cannot read image '", path, "': it ", error);
    image = MakeMissing(path);
  } else {
    image = FromData(data, path);
  }
  loaded[key] = image;
  KeepRecent(image);
  return image;
}

std::shared_ptr<const Picture> Picture::FromData(std::string_view data, const std::string& name) {
  if (LooksLikePng(data)) {
    const std::optional<PixelSize> declared = DeclaredPngSize(data);
    if (declared && (declared->width > kMaxRasterSide || declared->height > kMaxRasterSide || declared->width < 0)) {
      Log::Warning("render: PNG image '", name, "' declares ", declared->width, " x ", declared->height,
                   " pixels, more than the ", kMaxRasterSide, " a side the game shows; it is not decoded");
      return MakeMissing(name);
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    SDL_Surface* loaded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
      Log::Warning("render: cannot decode PNG image '", name, "': ", IMG_GetError());
      return MakeMissing(name);
    }
    std::shared_ptr<Picture> image(new Picture(Kind::Bitmap, name, {rgba->w, rgba->h}));
    image->bitmap_.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y)
      std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, rgba->w * 4,
                  image->bitmap_.data() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    SDL_FreeSurface(rgba);
    return image;
  }

  if (const std::optional<SvgSize> declared = ReadPlainSvgSize(data);
      declared && declared->width >= 1.0 && declared->height >= 1.0) {
    auto svg = std::make_unique<Svg>();
    svg->source.assign(data);
    svg->width = declared->width;
    svg->height = declared->height;
    std::shared_ptr<Picture> image(new Picture(Kind::Svg, name, NaturalSize(svg->width, svg->height)));
    image->svg_ = std::move(svg);
    return image;
  }
  RsvgHandle* handle = ParseSvg(data, name);
  if (!handle) return MakeMissing(name);
  auto svg = std::make_unique<Svg>();
  svg->handle = handle;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &svg->width, &svg->height)) {
    // No absolute width and height: take the view box's.
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
    svg->width = hasViewBox ? viewBox.width : 0.0;
    svg->height = hasViewBox ? viewBox.height : 0.0;
  }
  if (!(svg->width >= 1.0 && svg->height >= 1.0)) {
    Log::Warning("render: SVG image '", name, "' has no size (width, height or viewBox)");
    return MakeMissing(name);
  }
  std::shared_ptr<Picture> image(new Picture(Kind::Svg, name, NaturalSize(svg->width, svg->height)));
  image->svg_ = std::move(svg);
  return image;
}

std::shared_ptr<const Picture> Picture::MakeMissing(const std::string& name, int size) {
  return std::shared_ptr<const Picture>(new Picture(Kind::Missing, name, {size, size}));
}

PixelSize Picture::Rasterize(PixelSize size, std::vector<uint8_t>& rgba) const {
  switch (kind_) {
    case Kind::Bitmap: rgba = bitmap_; return size_;
    case Kind::Svg: return RasterizeSvg(size, rgba);
    case Kind::Missing: return RasterizeMissing(size, rgba);
  }
  return {};
}

PixelSize Picture::RasterSize(PixelSize size) const {
  if (kind_ == Kind::Bitmap) return size_;
  return {std::clamp(size.width, 1, kMaxRasterSide), std::clamp(size.height, 1, kMaxRasterSide)};
}

PixelSize Picture::RasterizeSvg(PixelSize size, std::vector<uint8_t>& rgba) const {
  size.width = std::clamp(size.width, 1, kMaxRasterSide);
  size.height = std::clamp(size.height, 1, kMaxRasterSide);
  rgba.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
  if (!svg_->handle && !svg_->unreadable) DrawSvgRows(size, 0, 0, rgba.data());  // parses the document
  // A document whose body turns out broken is drawn as the checker, so the fault shows where the picture goes.
  if (svg_->unreadable) return RasterizeMissing(size, rgba);
  return DrawSvgRows(size, 0, size.height, rgba.data()) ? size : PixelSize{};
}

bool Picture::RasterizeRows(PixelSize size, int firstRow, int rows, uint8_t* rgba) const {
  if (kind_ == Kind::Bitmap) return false;
  size.width = std::clamp(size.width, 1, kMaxRasterSide);
  size.height = std::clamp(size.height, 1, kMaxRasterSide);
  firstRow = std::clamp(firstRow, 0, size.height);
  rows = std::clamp(rows, 0, size.height - firstRow);
  if (kind_ == Kind::Svg && !svg_->handle && !svg_->unreadable) DrawSvgRows(size, 0, 0, rgba);
  if (kind_ == Kind::Missing || svg_->unreadable) {
    std::vector<uint8_t> whole;
    RasterizeMissing(size, whole);
    const std::size_t pitch = static_cast<std::size_t>(size.width) * 4;
    std::copy_n(whole.data() + static_cast<std::size_t>(firstRow) * pitch, static_cast<std::size_t>(rows) * pitch,
                rgba);
    return true;
  }
  return DrawSvgRows(size, firstRow, rows, rgba);
}

bool Picture::DrawSvgRows(PixelSize size, int firstRow, int rows, uint8_t* rgba) const {
  if (!svg_->handle && !svg_->unreadable) {
    svg_->handle = ParseSvg(svg_->source, name_);
    svg_->unreadable = svg_->handle == nullptr;
    std::string().swap(svg_->source);
  }
  if (svg_->unreadable) return false;
  if (rows <= 0) return true;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, rows);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    Log::Error("render: cannot make a ", size.width, "x", rows, " drawing surface for '", name_, "'");
    cairo_surface_destroy(surface);
    return false;
  }
  cairo_t* cr = cairo_create(surface);
  // Only the band's rows land on the surface; the rest of the document falls outside it.
  cairo_translate(cr, 0.0, -static_cast<double>(firstRow));
  // Scale each axis on its own, so a squashed sprite is rasterised squashed rather than letterboxed.
  cairo_scale(cr, size.width / svg_->width, size.height / svg_->height);
  const RsvgRectangle viewport{0.0, 0.0, svg_->width, svg_->height};
  GError* error = nullptr;
  const bool ok = rsvg_handle_render_document(svg_->handle, cr, &viewport, &error);
  cairo_destroy(cr);
  if (!ok) {
    Log::Warning("render: cannot draw SVG image '", name_, "': ", error ? error->message : "unknown error");
    if (error) g_error_free(error);
    cairo_surface_destroy(surface);
    return false;
  }
  cairo_surface_flush(surface);
  Unpremultiply(cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), {size.width, rows},
                rgba);
  cairo_surface_destroy(surface);
  return true;
}

PixelSize Picture::RasterizeMissing(PixelSize size, std::vector<uint8_t>& rgba) const {
  size.width = std::clamp(size.width, 1, kMaxRasterSide);
  size.height = std::clamp(size.height, 1, kMaxRasterSide);
  const int cell = std::max(1, std::min(size.width, size.height) / 4);
  rgba.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
  uint8_t* out = rgba.data();
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x, out += 4) {
      const bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
      out[0] = magenta ? 255 : 0;
      out[1] = 0;
      out[2] = magenta ? 255 : 0;
      out[3] = 255;
    }
  return size;
}

}  // namespace dw
