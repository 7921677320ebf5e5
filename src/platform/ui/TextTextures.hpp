#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Object.hpp"
#include "platform/render/Renderer.hpp"

namespace dw::ui {

/// Where a text's texture lives in a TextTextures table. A copy starts empty, so a copied text draws its own.
struct TextTextureSlot {
  uint32_t index = UINT32_MAX;
  uint64_t table = 0;
  TextTextureSlot() = default;
  TextTextureSlot(const TextTextureSlot&) {}
  TextTextureSlot& operator=(const TextTextureSlot&) { return *this; }
};

/// The textures of the texts drawn with one renderer: one per text, remade only when the text's raster version
/// moves on, and freed when the text has not been drawn for a while (hidden or destroyed).
class TextTextures {
 public:
  explicit TextTextures(Renderer& renderer, int idleFrames = 300);
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  /// The texture of `owner`'s text at raster `version`: true with the texture (empty for an empty text) when it is
  /// up to date, false when the text must be drawn again and stored.
  bool Find(TextTextureSlot& slot, ObjectId owner, uint64_t version, TextureId& texture, PixelSize& size);
  /// Stores the pixels drawn for `version` (a 0 x 0 size stores an empty text) and returns the texture.
  TextureId Store(TextTextureSlot& slot, ObjectId owner, uint64_t version, const std::vector<uint8_t>& rgba,
                  PixelSize size);
  /// Scratch pixels for drawing a text, kept between uses so redraws reuse the memory.
  [[nodiscard]] std::vector<uint8_t>& scratch() { return scratch_; }
  /// Ends a frame: frees the textures of texts that stayed undrawn too long.
  void EndFrame();

  /// Texts drawn into pixels since the table was made (statistics, tests).
  [[nodiscard]] int64_t renderCount() const { return renderCount_; }
  [[nodiscard]] std::size_t liveCount() const;

 private:
  struct Entry {
    ObjectId owner;
    uint64_t version = 0;
    TextureId texture;
    PixelSize size;
    int64_t lastUsed = 0;
    bool used = false;
  };
  Entry* Resolve(const TextTextureSlot& slot, ObjectId owner);

  Renderer& renderer_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> free_;
  std::vector<uint8_t> scratch_;
  uint64_t serial_;
  int64_t frame_ = 0;
  int64_t renderCount_ = 0;
  int idleFrames_;
};

}  // namespace dw::ui
