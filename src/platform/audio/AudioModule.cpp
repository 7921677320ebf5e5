/*
 * Chooses the backend once, at construction, and loads clips at that backend's rate, holding them
 * only weakly so that a clip is freed with its last user.
 */
#include "platform/audio/AudioModule.hpp"

#include "platform/audio/null/NullAudioBackend.hpp"
#include "platform/audio/sdl/SdlMixerBackend.hpp"

namespace dw {
AudioModule::AudioModule(Device device) {
  if (device == Device::TryToOpen) backend_ = SdlMixerBackend::Open();
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioModule::~AudioModule() = default;

std::shared_ptr<const AudioClip> AudioModule::LoadClip(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end())
    if (auto clip = it->second.lock()) return clip;
  auto clip = AudioClip::Load(path, backend_->sampleRate());
  // A failed load is not remembered, so the next request tries the file again.
  if (clip) clips_[path] = clip;
  return clip;
}

void AudioModule::FrameEnd() { backend_->Advance(Engine::Get().clock().realDeltaTime); }

}  // namespace dw
