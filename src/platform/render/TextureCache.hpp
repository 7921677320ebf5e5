#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/Picture.hpp"
#include "platform/render/Renderer.hpp"

namespace dw {

/// The textures made from images for one renderer, keyed by image and pixel size. A texture nobody asked for
/// during the last `idleFrames` frames is freed. Destroy the cache before its renderer.
class TextureCache {
 public:
  explicit TextureCache(Renderer& renderer, int idleFrames = 300);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// A texture of `image` at `size` pixels (a bitmap always at its natural size), made on the first request.
  /// The size of what was made is in `made`; an empty id if the renderer could not make it.
  TextureId Get(const Picture& image, PixelSize size, PixelSize* made = nullptr);
  /// True when a texture of `image` at `size` is there for Get. A large picture that is not is rasterised a band
  /// of rows at a time, a bounded number of pixels a frame for all of them together, and is there some frames
  /// later: a camera's zoom then never stalls a frame on re-rasterising a background. A small one is made at once.
  /// An unfinished picture nobody asks for during a frame is dropped.
  bool Prepare(const Picture& image, PixelSize size);
  /// Ends a frame: frees the textures that stayed unused too long.
  void EndFrame();
  void Clear();
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  /// Textures made since the cache was made (rasterised unless the renderer needs no pixels; statistics, tests).
  [[nodiscard]] int64_t rasterCount() const { return rasterCount_; }

 private:
  struct Key {
    uint64_t serial;
    int width;
    int height;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept {
      return std::hash<uint64_t>()(k.serial * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(k.width) << 32) ^
                                   static_cast<uint64_t>(k.height));
    }
  };
  struct Entry {
    TextureId texture;
    PixelSize size;
    int64_t lastUsed = 0;
  };

  // A large picture being rasterised band by band.
  struct Pending {
    Key key;
    PixelSize size;
    TextureId texture;  // filled a band at a time; found by Get once whole
    int rowsDone = 0;
    int64_t lastAsked = 0;
  };
  Entry& Add(const Key& key, PixelSize produced, const uint8_t* pixels);

  Renderer& renderer_;
  std::vector<Pending> pending_;
  int64_t bandPixelsLeft_ = 0;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::vector<uint8_t> pixels_;
  int64_t frame_ = 0;
  int64_t rasterCount_ = 0;
  int idleFrames_;
};

}  // namespace dw
