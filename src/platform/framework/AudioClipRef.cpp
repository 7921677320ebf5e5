#include "AudioClipRef.hpp"

#include <functional>
#include <map>

#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/engine/Log.hpp"

namespace dw {
namespace {

// Where each sound name was found, by data folder: every copy of a pooled coin plays its pick sound for the first
// time during a run, and each would otherwise look the file up again. Names not found are not kept.
const std::string* FoundSound(const std::string& name) {
  static std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> byFolder;
  Resources& resources = Services::Get<Resources>();
  auto folder = byFolder.find(resources.root().native());
  if (folder == byFolder.end()) folder = byFolder.emplace(resources.root().native(), decltype(folder->second){}).first;
  if (auto it = folder->second.find(name); it != folder->second.end()) return &it->second;
  std::optional<ResourceFile> file = resources.Locate(name, {".ogg", ".wav"});
  if (!file) return nullptr;
  return &folder->second.emplace(name, file->path.string()).first->second;
}

}  // namespace

// Counts as tried already, so Get hands back this clip without looking its name up.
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
  const std::string* path = FoundSound(name_);
  if (!path) {
    Log::Error("resources: no sound named '", name_, "' in ", Services::Get<Resources>().root().string());
    return clip_;
  }
  // Through the audio module the clip is decoded for the device (or timed only when it is silent) and shared.
  if (AudioModule* audio = Services::Find<AudioModule>())
    clip_ = audio->LoadClip(*path);
  else
    clip_ = AudioClip::Load(*path, 0);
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
