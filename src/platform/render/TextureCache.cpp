#include "platform/render/TextureCache.hpp"

#include <algorithm>

namespace dw {
namespace {

// Pictures of more pixels than this are made band by band when they may wait (a background's new raster when
// the zoom has settled), at most kBandPixelsPerFrame pixels a frame: about a twentieth of a 720p background.
constexpr int64_t kLargePicturePixels = 256 * 1024;
constexpr int64_t kBandPixelsPerFrame = 64 * 1024;
// What a small picture's raster counts against that budget at least: each costs a parse of its document's tree.
constexpr int64_t kSmallPictureCost = 16 * 1024;

}  // namespace

TextureCache::TextureCache(Renderer& renderer, int idleFrames)
    : renderer_(renderer), bandPixelsLeft_(kBandPixelsPerFrame), idleFrames_(idleFrames) {
  entries_.reserve(256);
}

TextureCache::~TextureCache() { Clear(); }

TextureId TextureCache::Get(const Picture& image, PixelSize size, PixelSize* made) {
  if (!image.scalable()) size = image.size();
  const Key key{image.serial(), size.width, size.height};
  auto it = entries_.find(key);
  Entry* entry = it == entries_.end() ? nullptr : &it->second;
  if (!entry) {
    const bool withPixels = renderer_.UsesPixels();
    const PixelSize produced = withPixels ? image.Rasterize(size, pixels_) : image.RasterSize(size);
    entry = &Add(key, produced, withPixels ? pixels_.data() : nullptr);
  }
  entry->lastUsed = frame_;
  if (made) *made = entry->size;
  return entry->texture;
}

TextureCache::Entry& TextureCache::Add(const Key& key, PixelSize produced, const uint8_t* pixels) {
  Entry entry;
  ++rasterCount_;
  if (produced.width > 0 && produced.height > 0) {
    entry.texture = renderer_.CreateTexture(produced.width, produced.height, pixels, produced.width * 4);
    entry.size = produced;
  }
  return entries_.insert_or_assign(key, entry).first->second;
}

bool TextureCache::Prepare(const Picture& image, PixelSize size) {
  if (!image.scalable()) return true;
  const PixelSize produced = image.RasterSize(size);
  const Key key{image.serial(), size.width, size.height};
  if (entries_.count(key) != 0) return true;
  const int64_t pixels = static_cast<int64_t>(produced.width) * produced.height;
  if (!renderer_.UsesPixels()) {
    Get(image, size);
    return true;
  }
  if (pixels <= kLargePicturePixels) {
    // Many small pictures settle on a new scale in the same frame as the zoom does: a few of them a frame.
    if (bandPixelsLeft_ <= 0) return false;
    bandPixelsLeft_ -= std::max(pixels, kSmallPictureCost);
    Get(image, size);
    return true;
  }
  auto job = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.key == key; });
  if (job == pending_.end()) {
    if (bandPixelsLeft_ <= 0) return false;
    const TextureId texture = renderer_.CreateTexture(produced.width, produced.height, nullptr, 0);
    if (!texture) {
      Get(image, size);  // as it would have gone unbanded: logged, and nothing drawn
      return true;
    }
    pending_.push_back({key, produced, texture, 0, frame_});
    job = pending_.end() - 1;
  }
  job->lastAsked = frame_;
  const int bandRows = std::max<int>(1, static_cast<int>(kBandPixelsPerFrame / produced.width));
  while (job->rowsDone < produced.height && bandPixelsLeft_ > 0) {
    const int rows = std::min(bandRows, produced.height - job->rowsDone);
    pixels_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(produced.width) * 4);
    if (!image.RasterizeRows(produced, job->rowsDone, rows, pixels_.data())) {
      // Drawing failed (logged): what Get makes of it stands for the picture, as it would have unbanded.
      renderer_.DestroyTexture(job->texture);
      pending_.erase(job);
      Get(image, size);
      return true;
    }
    renderer_.UpdateTextureRows(job->texture, job->rowsDone, rows, pixels_.data(), produced.width * 4);
    job->rowsDone += rows;
    bandPixelsLeft_ -= static_cast<int64_t>(rows) * produced.width;
  }
  if (job->rowsDone < produced.height) return false;
  ++rasterCount_;
  entries_.insert_or_assign(key, Entry{job->texture, produced, frame_});
  pending_.erase(job);
  return true;
}

void TextureCache::EndFrame() {
  // A picture nobody asked for this frame was wanted at a size the zoom has left behind.
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->lastAsked < frame_) {
      renderer_.DestroyTexture(it->texture);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  bandPixelsLeft_ = kBandPixelsPerFrame;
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
  for (const Pending& p : pending_) renderer_.DestroyTexture(p.texture);
  pending_.clear();
  for (auto& [key, entry] : entries_) renderer_.DestroyTexture(entry.texture);
  entries_.clear();
}

}  // namespace dw
