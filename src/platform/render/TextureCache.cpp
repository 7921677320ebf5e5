#include "platform/render/TextureCache.hpp"

namespace dw {

TextureCache::TextureCache(Renderer& renderer, int idleFrames) : renderer_(renderer), idleFrames_(idleFrames) {
  entries_.reserve(256);
}

TextureCache::~TextureCache() { Clear(); }

TextureId TextureCache::Get(const Picture& image, PixelSize size, PixelSize* made) {
  if (!image.scalable()) size = image.size();
  const Key key{image.serial(), size.width, size.height};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    const bool withPixels = renderer_.UsesPixels();
    const PixelSize produced = withPixels ? image.Rasterize(size, pixels_) : image.RasterSize(size);
    ++rasterCount_;
    if (produced.width > 0 && produced.height > 0) {
      entry.texture = renderer_.CreateTexture(produced.width, produced.height, withPixels ? pixels_.data() : nullptr,
                                              produced.width * 4);
      entry.size = produced;
    }
    it = entries_.emplace(key, entry).first;
  }
  it->second.lastUsed = frame_;
  if (made) *made = it->second.size;
  return it->second.texture;
}

void TextureCache::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > idleFrames_) {
      renderer_.DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::Clear() {
  for (auto& [key, entry] : entries_) renderer_.DestroyTexture(entry.texture);
  entries_.clear();
}

}  // namespace dw
