#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Renderer.hpp"

namespace dw {

/// The texture table of a renderer backend: slots with generations, so stale ids resolve to nothing.
template <class Payload>
class TextureSlots {
 public:
  struct Slot {
    Payload payload{};
    PixelSize size;
    uint32_t generation = 1;
    bool used = false;
  };

  TextureId Add(Payload payload, PixelSize size) {
    uint32_t index;
    if (!free_.empty()) {
      index = free_.back();
      free_.pop_back();
    } else {
      index = static_cast<uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.payload = payload;
    slot.size = size;
    slot.used = true;
    return {index, slot.generation};
  }

  /// The slot an id names, or nullptr when the id is empty or stale.
  Slot* Find(TextureId id) {
    if (!id || id.index >= slots_.size()) return nullptr;
    Slot& slot = slots_[id.index];
    return slot.used && slot.generation == id.generation ? &slot : nullptr;
  }
  const Slot* Find(TextureId id) const { return const_cast<TextureSlots*>(this)->Find(id); }

  void Remove(TextureId id) {
    Slot* slot = Find(id);
    if (!slot) return;
    slot->used = false;
    slot->payload = Payload{};
    if (++slot->generation == 0) slot->generation = 1;
    free_.push_back(id.index);
  }

  /// Visits every live payload (a backend frees them all at shutdown).
  template <class F>
  void ForEach(F&& f) {
    for (Slot& slot : slots_)
      if (slot.used) f(slot.payload);
  }
  [[nodiscard]] std::size_t LiveCount() const { return slots_.size() - free_.size(); }

 private:
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

}  // namespace dw
