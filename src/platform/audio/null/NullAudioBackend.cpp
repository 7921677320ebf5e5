/*
 * Stands in for a sound device by counting time. Play claims an idle slot, Advance moves the
 * playing slots on and ends those past their length, and the other calls reach a slot through
 * Find. A slot's generation changes with each Play, so an id kept from an earlier sound no longer
 * matches.
 */
#include "platform/audio/null/NullAudioBackend.hpp"

#include <cmath>

#include "platform/audio/AudioClip.hpp"
#include "platform/engine/Log.hpp"

namespace dw {

const NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId id) const {
  if (!id || id.index >= voices_.size()) return nullptr;
  const Voice& v = voices_[id.index];
  return v.generation == id.generation && v.playing ? &v : nullptr;
}

VoiceId NullAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
  if (!clip) return {};
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.playing) continue;
    // Zero is skipped on wrap-around, so no voice in play carries it.
    if (++v.generation == 0) v.generation = 1;
    v.clip = clip;
    v.settings = settings;
    v.time = 0.0;
    // A clip of zero length never counts as playing, which also keeps Advance from taking fmod by
    // zero.
    v.playing = clip->length() > 0.0f;
    return {static_cast<uint32_t>(i), v.generation};
  }
  Log::Warning("audio: every voice is busy; '", clip->name(), "' is not played");
  return {};
}

void NullAudioBackend::Stop(VoiceId id) {
  if (Find(id)) {
    Voice& v = voices_[id.index];
    v.playing = false;
    v.clip.reset();
  }
}

void NullAudioBackend::Update(VoiceId id, const VoiceSettings& settings) {
  if (Find(id)) voices_[id.index].settings = settings;
}

bool NullAudioBackend::IsPlaying(VoiceId id) const { return Find(id) != nullptr; }

float NullAudioBackend::Time(VoiceId id) const {
  const Voice* v = Find(id);
  return v ? static_cast<float>(v->time) : 0.0f;
}

void NullAudioBackend::Advance(float realSeconds) {
  for (Voice& v : voices_) {
    if (!v.playing) continue;
    const double length = v.clip->length();
    // Pitch 2 covers 1 second of clip in 0.5 seconds; a negative pitch counts by its size, and 0
    // holds the voice still.
    v.time += static_cast<double>(realSeconds) * std::fabs(v.settings.pitch);
    // The small tolerance ends a voice on the expected frame when summed steps fall just short of
    // the length.
    if (v.time + 1e-6 < length) continue;
    if (v.settings.loop) {
      // Keeps the overshoot: a 1 second loop at 1.25 goes on from 0.25.
      v.time = std::fmod(v.time, length);
    } else {
      v.playing = false;
      v.clip.reset();
    }
  }
}

}  // namespace dw
