/*
 * Turns a component's settings into calls on the current audio backend, looked up afresh each
 * time; without one, settings still change but nothing sounds. The source holds only voice ids:
 * one for its clip, replaced by each Play, and a list for one-shots. Setters store a value and
 * push it to the clip's voice alone, so a running one-shot keeps the volume and pitch it started
 * with. The functions at the end turn clips into resource names and back.
 */
#include "platform/audio/AudioSource.hpp"

#include <algorithm>

#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioModule.hpp"

namespace dw {
namespace {
AudioBackend* Backend() { return Services::Find<AudioModule>() ? &Services::Find<AudioModule>()->backend() : nullptr; }
}  // namespace

// The voice ids are not copied: a copy sharing them would stop the original's sounds when
// destroyed.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      playOnAwake(other.playOnAwake),
      settings_(other.settings_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() { Stop(); }

VoiceSettings AudioSource::Heard(float scale) const {
  VoiceSettings s = settings_;
  // Mute sends volume 0 instead of stopping the voice. A volume of 0.5 at scale 3 gives 1.5, held
  // to 1.
  s.volume = mute_ ? 0.0f : std::clamp(settings_.volume * scale, 0.0f, 1.0f);
  return s;
}

void AudioSource::Push() {
  if (AudioBackend* backend = Backend()) backend->Update(voice_, Heard());
}

void AudioSource::SetVolume(float volume) {
  settings_.volume = std::clamp(volume, 0.0f, 1.0f);
  Push();
}
void AudioSource::SetPitch(float pitch) {
  settings_.pitch = pitch;
  Push();
}
void AudioSource::SetLoop(bool loop) {
  settings_.loop = loop;
  Push();
}
void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  Push();
}

void AudioSource::Play() {
  AudioBackend* backend = Backend();
  if (!backend) return;
  backend->Stop(voice_);
  voice_ = clip ? backend->Play(clip, Heard()) : VoiceId{};
}

void AudioSource::Stop() {
  AudioBackend* backend = Backend();
  if (!backend) return;
  backend->Stop(voice_);
  voice_ = {};
  for (VoiceId v : oneShots_) backend->Stop(v);
  oneShots_.clear();
}

void AudioSource::PlayOnce(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  AudioBackend* backend = Backend();
  if (!backend || !oneShot) return;
  // Ended one-shots are dropped here, or the list would grow until the next Stop.
  oneShots_.erase(
      std::remove_if(oneShots_.begin(), oneShots_.end(), [backend](VoiceId v) { return !backend->IsPlaying(v); }),
      oneShots_.end());
  VoiceSettings once = Heard(volumeScale);
  // A looping source would otherwise repeat the one-shot until stopped.
  once.loop = false;
  if (const VoiceId v = backend->Play(oneShot, once)) oneShots_.push_back(v);
}

bool AudioSource::isPlaying() const {
  AudioBackend* backend = Backend();
  return backend && backend->IsPlaying(voice_);
}

float AudioSource::time() const {
  AudioBackend* backend = Backend();
  return backend ? backend->Time(voice_) : 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void ReadValue(const Json& in, std::shared_ptr<const AudioClip>& out, FieldContext& context) {
  if (in.is_null()) {
    out.reset();
    return;
  }
  // A value of the wrong type leaves the clip that was there before.
  if (!in.is_string()) {
    context.Error(std::string("expected a sound name, got ") + JsonKind(in));
    return;
  }
  const std::string& name = in.get_ref<const std::string&>();
  std::optional<ResourceFile> file;
  if (!Services::Find<Resources>())
    context.Error("sound '" + name + "' cannot be loaded: no resources are open");
  else if (!(file = Services::Get<Resources>().Locate(name, {".ogg", ".wav"})))
    context.Error("no sound named '" + name + "' in the data folder");
  if (file) {
    // Through the audio module the clip is decoded for the device (or only timed when it is silent) and shared.
    AudioModule* audio = Services::Find<AudioModule>();
    out = audio ? audio->LoadClip(file->path.string()) : AudioClip::Load(file->path.string(), 0);
  }
  // Testing the file too matters: with an unresolved name, the output may still hold its earlier
  // clip. The placeholder carries the resource name and zero length, which WriteValue recognises.
  if (!out || !file) out = AudioClip::Silent(name, 0.0f);
}

void WriteValue(Json& out, const std::shared_ptr<const AudioClip>& clip, FieldContext& context) {
  out = nullptr;
  if (!clip) return;
  if (Services::Find<Resources>())
    if (std::optional<std::string> name = Services::Get<Resources>().NameOf(clip->name())) {
      out = *name;
      return;
    }
  // Loaded clips are named by path, so NameOf is tried first.
  if (IsValidResourceName(clip->name()) && clip->length() == 0.0f) {
    out = clip->name();  // a sound that was missing when the file was read
    return;
  }
  context.Error("the sound '" + clip->name() + "' is not a file of the data folder; it is written as none");
}

void RegisterAudioComponentTypes() { Services::Get<ComponentRegistry>().Register<AudioSource>(); }

}  // namespace dw
