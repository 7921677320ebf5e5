#include "AudioClipRef.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/engine/Log.hpp"

namespace dw {

AudioClipRef::AudioClipRef(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)), tried_(true) {
  if (clip_) name_ = clip_->name();
}

std::shared_ptr<const AudioClip> AudioClipRef::Get() const {
  if (tried_ || name_.empty()) return clip_;
  tried_ = true;
  if (!Services::Find<Resources>()) {
    Log::Error("sound '", name_, "' cannot be loaded: no resources are open");
    return clip_;
  }
  std::optional<ResourceFile> file = Services::Get<Resources>().Locate(name_, {".ogg", ".wav"});
  if (!file) {
    Log::Error("resources: no sound named '", name_, "' in ", Services::Get<Resources>().root().string());
    return clip_;
  }
  // Through the audio module the clip is decoded for the device (or timed only when it is silent) and shared.
  if (AudioModule* audio = Services::Find<AudioModule>())
    clip_ = audio->LoadClip(file->path.string());
  else
    clip_ = AudioClip::Load(file->path.string(), 0);
  return clip_;
}

void ReadValue(const Json& in, AudioClipRef& out, FieldContext& context) {
  if (in.is_null()) {
    out = AudioClipRef();
  } else if (in.is_string()) {
    out = AudioClipRef(in.get<std::string>());
  } else {
    context.Error(std::string("expected a sound name, got ") + JsonKind(in));
  }
}

void WriteValue(Json& out, const AudioClipRef& value, FieldContext&) {
  if (value.name().empty())
    out = nullptr;
  else
    out = value.name();
}

}  // namespace dw
