/*
 * Caches one texture per owner in a table of reusable entries. A component tries Find with its
 * slot and, when that fails, draws its pixels and hands them to Store, which claims or refreshes
 * the entry. EndFrame advances the frame count that idle times are measured against.
 */
#include "platform/ui/UiTextures.hpp"

namespace dw::ui {
namespace {
// Incremented before use, so the first table gets 1 and a fresh slot's table of 0 matches none.
uint64_t gSerial = 0;
}

UiTextures::UiTextures(Renderer& renderer, int idleFrames)
    : renderer_(renderer), serial_(++gSerial), idleFrames_(idleFrames) {
  entries_.reserve(256);
}

UiTextures::~UiTextures() {
  for (Entry& e : entries_)
    if (e.used) renderer_.DestroyTexture(e.texture);
}

// A slot is only a hint: its entry may have been freed or passed to another owner, so table,
// range, use and owner are all checked.
UiTextures::Entry* UiTextures::Resolve(const UiTextureSlot& slot, ObjectId owner) {
  if (slot.table != serial_ || slot.index >= entries_.size()) return nullptr;
  Entry& e = entries_[slot.index];
  return e.used && e.owner == owner ? &e : nullptr;
}

bool UiTextures::Find(UiTextureSlot& slot, ObjectId owner, uint64_t version, TextureId& texture, PixelSize& size) {
  Entry* e = Resolve(slot, owner);
  if (!e || e->version != version) return false;
  e->lastUsed = frame_;
  texture = e->texture;
  size = e->size;
  return true;
}

TextureId UiTextures::Store(UiTextureSlot& slot, ObjectId owner, uint64_t version, const std::vector<uint8_t>& rgba,
                            PixelSize size) {
  ++renderCount_;
  Entry* e = Resolve(slot, owner);
  if (!e) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<uint32_t>(entries_.size());
      entries_.emplace_back();
    }
    // Taken only after emplace_back, which may move the entries.
    e = &entries_[index];
    *e = Entry{};
    e->owner = owner;
    e->used = true;
    slot.index = index;
    slot.table = serial_;
  }
  const bool empty = size.width <= 0 || size.height <= 0;
  if (e->texture && (empty || !(e->size == size))) {
    renderer_.DestroyTexture(e->texture);
    e->texture = {};
  }
  if (!empty) {
    if (e->texture)
      renderer_.UpdateTexture(e->texture, rgba.data(), size.width * 4);
    else
      e->texture = renderer_.CreateTexture(size.width, size.height, rgba.data(), size.width * 4);
  }
  e->size = empty ? PixelSize{} : size;
  e->version = version;
  e->lastUsed = frame_;
  return e->texture;
}

void UiTextures::EndFrame() {
  ++frame_;
  // Sweeps on every 60th frame: with 300 idle frames, a texture last used at frame 0 survives the
  // sweep at 300 and goes at 360.
  if (frame_ % 60 != 0) return;
  for (uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (!e.used || frame_ - e.lastUsed <= idleFrames_) continue;
    renderer_.DestroyTexture(e.texture);
    e = Entry{};
    free_.push_back(i);
  }
}

std::size_t UiTextures::liveCount() const { return entries_.size() - free_.size(); }

}  // namespace dw::ui
