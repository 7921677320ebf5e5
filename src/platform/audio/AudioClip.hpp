#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dw {

/// A sound loaded from a WAV or OGG file: its length and, when a device plays it, its samples decoded to the
/// device's rate as interleaved 16-bit stereo. Without a device only the length is read, so timing stays the same.
class AudioClip {
 public:
  /// Loads `path`; with `sampleRate` > 0 decodes it for a device of that rate (the mixer must be open), else
  /// reads only its length. A file that cannot be read gives nullptr and one log line.
  static std::shared_ptr<const AudioClip> Load(const std::string& path, int sampleRate);
  /// A clip from samples already decoded (interleaved stereo at `sampleRate`): tools and tests.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<int16_t> stereo, int sampleRate);
  /// A clip that only has a length (what the silent backend needs).
  static std::shared_ptr<const AudioClip> Silent(std::string name, float seconds);

  [[nodiscard]] const std::string& name() const { return name_; }
  /// Seconds of one play at pitch 1.
  [[nodiscard]] float length() const { return length_; }
  [[nodiscard]] const std::vector<int16_t>& samples() const { return samples_; }
  [[nodiscard]] std::size_t frameCount() const { return samples_.size() / 2; }
  [[nodiscard]] int sampleRate() const { return sampleRate_; }

 private:
  AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}
  std::string name_;
  float length_;
  std::vector<int16_t> samples_;
  int sampleRate_ = 0;
};

}  // namespace dw
