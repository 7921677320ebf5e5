/*
 * Samples a clip at a given time: a curve's value, the time wrapped or clamped to one play, and
 * the frame to show, each worked out from the arguments and the clip's own data.
 */
#include "platform/render/AnimationClip.hpp"

#include <cmath>

namespace dw {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& b = keys[i];
    if (time > b.time) continue;
    const Key& a = keys[i - 1];
    const float span = b.time - a.time;
    return span <= 0.0f ? b.value : math::Lerp(a.value, b.value, (time - a.time) / span);
  }
  return keys.back().value;
}

float AnimationClip::LocalTime(float time) const {
  if (length <= 0.0f) return 0.0f;
  if (!loop) return math::Clamp(time, 0.0f, length);
  const float t = std::fmod(time, length);
  return t < 0.0f ? t + length : t;
}

const std::shared_ptr<const Sprite>* AnimationClip::FrameAt(float time) const {
  if (frames.empty()) return nullptr;
  const auto count = static_cast<long>(frames.size());
  // The small nudge keeps a product that rounds just below a whole number, such as 2.9999998, on
  // frame 3 instead of 2.
  long index = static_cast<long>(std::floor(time * frameRate + 1e-4f));
  // The second modulo lifts negatives: with 4 looping frames, -1 becomes 3.
  index = loop ? ((index % count) + count) % count : std::min(std::max(index, 0L), count - 1);
  return &frames[static_cast<std::size_t>(index)];
}

}  // namespace dw
