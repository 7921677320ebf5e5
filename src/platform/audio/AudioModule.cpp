#include "platform/audio/AudioModule.hpp"

#include "platform/audio/null/NullAudioBackend.hpp"
#include "platform/audio/sdl/SdlMixerBackend.hpp"

namespace dw {
namespace {
AudioModule* gCurrent = nullptr;
}

AudioModule::AudioModule(Device device) : previous_(gCurrent) {
  if (device == Device::TryToOpen) backend_ = SdlMixerBackend::Open();
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
  gCurrent = this;
}

AudioModule::~AudioModule() {
  if (gCurrent == this) gCurrent = previous_;
}

AudioModule* AudioModule::Current() { return gCurrent; }

std::shared_ptr<const AudioClip> AudioModule::LoadClip(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end())
    if (auto clip = it->second.lock()) return clip;
  auto clip = AudioClip::Load(path, backend_->sampleRate());
  if (clip) clips_[path] = clip;
  return clip;
}

void AudioModule::FrameEnd() { backend_->Advance(Engine::Get().clock().realDeltaTime); }

}  // namespace dw
