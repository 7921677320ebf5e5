#include "platform/audio/AudioSource.hpp"

#include <algorithm>

#include "platform/audio/AudioModule.hpp"

namespace dw {
namespace {
AudioBackend* Backend() { return AudioModule::Current() ? &AudioModule::Current()->backend() : nullptr; }
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      playOnAwake(other.playOnAwake),
      settings_(other.settings_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() { Stop(); }

VoiceSettings AudioSource::Heard(float scale) const {
  VoiceSettings s = settings_;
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

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  AudioBackend* backend = Backend();
  if (!backend || !oneShot) return;
  oneShots_.erase(
      std::remove_if(oneShots_.begin(), oneShots_.end(), [backend](VoiceId v) { return !backend->IsPlaying(v); }),
      oneShots_.end());
  VoiceSettings once = Heard(volumeScale);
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

}  // namespace dw
