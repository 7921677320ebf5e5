#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Engine.hpp"

namespace dw {

/// The sound service: the SDL mixer when a device can be opened, otherwise (or when asked) the silent backend
/// that keeps the same time. Clips load through it, decoded only when something will hear them. It provides
/// itself as a service while it lives.
class AudioModule final : public EngineModule {
 public:
  enum class Device { TryToOpen, Silent };
  explicit AudioModule(Device device = Device::TryToOpen);
  ~AudioModule() override;
  AudioModule(const AudioModule&) = delete;
  AudioModule& operator=(const AudioModule&) = delete;

  [[nodiscard]] AudioBackend& backend() { return *backend_; }
  [[nodiscard]] bool silent() const { return backend_->sampleRate() == 0; }
  /// The clip at `path`, shared while anything holds it; nullptr (logged) when it cannot be read.
  std::shared_ptr<const AudioClip> LoadClip(const std::string& path);

  /// Ends the frame: the silent backend's voices move on by the frame's real time.
  void FrameEnd() override;

 private:
  std::unique_ptr<AudioBackend> backend_;
  std::map<std::string, std::weak_ptr<const AudioClip>> clips_;
  ProvidedService<AudioModule> provided_{*this};
};

}  // namespace dw
