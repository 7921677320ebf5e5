#pragma once
#include <vector>

#include "core/AssetNames.hpp"

namespace dw {

/// The frame a looped animation shows for its counter `index` (counted modulo the number of frames), or nullptr
/// when it has no frames; `index` then moves on by one. The counter is never reset, so an animation that is
/// switched off and on again goes on with its next frame.
inline const SpriteRef* TakeFrame(const std::vector<SpriteRef>& frames, int& index) {
  if (frames.empty()) return nullptr;
  const int count = static_cast<int>(frames.size());
  const int at = ((index % count) + count) % count;
  ++index;
  return &frames[static_cast<std::size_t>(at)];
}

}  // namespace dw
