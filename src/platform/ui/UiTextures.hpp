#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Object.hpp"
#include "platform/render/Renderer.hpp"

namespace dw::ui {

/// Where a component's texture lives in a UiTextures table. A copy starts empty, so a copied component makes its own.
struct UiTextureSlot {
  uint32_t index = UINT32_MAX;
  uint64_t table = 0;
  UiTextureSlot() = default;
  UiTextureSlot(const UiTextureSlot&) {}
  UiTextureSlot& operator=(const UiTextureSlot&) { return *this; }
};

/// Textures the UI draws into for its components with one renderer (texts, images composed at their pixel size):
/// one per component, remade only when the component's version moves on, and freed when the component has not
/// been drawn for a while (hidden or destroyed).
class UiTextures {
 public:
  explicit UiTextures(Renderer& renderer, int idleFrames = 300);
  ~UiTextures();
  UiTextures(const UiTextures&) = delete;
  UiTextures& operator=(const UiTextures&) = delete;

  /// The texture of `owner` at `version`: true with the texture (empty for an empty text) when it is up to date,
  /// false when it must be drawn again and stored.
  bool Find(UiTextureSlot& slot, ObjectId owner, uint64_t version, TextureId& texture, PixelSize& size);
  /// Stores the pixels drawn for `version` (a 0 x 0 size stores nothing to draw) and returns the texture.
  TextureId Store(UiTextureSlot& slot, ObjectId owner, uint64_t version, const std::vector<uint8_t>& rgba,
                  PixelSize size);
  /// Scratch pixels to draw into, kept between uses so redraws reuse the memory.
  [[nodiscard]] std::vector<uint8_t>& scratch() { return scratch_; }
  /// A second scratch buffer (a picture rasterised before it is composed).
  [[nodiscard]] std::vector<uint8_t>& source() { return source_; }
  /// Ends a frame: frees the textures of components that stayed undrawn too long.
  void EndFrame();

  /// Textures drawn into pixels since the table was made (statistics, tests).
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
  Entry* Resolve(const UiTextureSlot& slot, ObjectId owner);

  Renderer& renderer_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> free_;
  std::vector<uint8_t> scratch_;
  std::vector<uint8_t> source_;
  uint64_t serial_;
  int64_t frame_ = 0;
  int64_t renderCount_ = 0;
  int idleFrames_;
};

}  // namespace dw::ui
