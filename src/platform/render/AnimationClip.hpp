#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.hpp"
#include "platform/render/Sprite.hpp"

namespace dw {

/// The transform or colour channel an animation curve drives.
enum class AnimatedProperty {
  PositionX,
  PositionY,
  PositionZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  Rotation,
  ColorR,
  ColorG,
  ColorB,
  ColorA
};

/// A value over time: keys joined by straight lines, held flat before the first and after the last.
struct AnimationCurve {
  struct Key {
    float time;
    float value;
  };
  AnimatedProperty property = AnimatedProperty::PositionX;
  /// The child the curve drives, as a "a/b" path from the animated object; empty for the object itself.
  std::string path;
  std::vector<Key> keys;  // in increasing time
  [[nodiscard]] float Evaluate(float time) const;
};

/// A named method called on the animated object's behaviours when the clip passes `time`.
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
};

/// One animation: sprite frames at a frame rate, looping or played once, with optional curves and events.
struct AnimationClip {
  std::string name;
  std::vector<std::shared_ptr<const Sprite>> frames;
  float frameRate = 12.0f;
  bool loop = true;
  /// Seconds of one play; frames / frameRate unless the data says otherwise (or the last key of a curve).
  float length = 0.0f;
  /// The child whose sprite the frames replace, as a path; empty for the object itself (or its first sprite
  /// below it when it has none).
  std::string spritePath;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEvent> events;  // in increasing time

  /// The frame shown `time` seconds into the clip (looping or held on the last), or nullptr without frames.
  [[nodiscard]] const std::shared_ptr<const Sprite>* FrameAt(float time) const;
  /// `time` brought into the clip: wrapped when looping, clamped to its length otherwise.
  [[nodiscard]] float LocalTime(float time) const;
};

}  // namespace dw
