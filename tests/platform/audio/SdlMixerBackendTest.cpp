#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AudioFixtures.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/sdl/SdlMixerBackend.hpp"

namespace dw::test {
namespace {

// With SDL's dummy driver (as CI runs) the mixer opens and pulls samples in real time without a sound card.
TEST(SdlMixerBackend, DecodesClipsAndPlaysThemToTheEnd) {
  auto backend = SdlMixerBackend::Open();
  if (!backend) GTEST_SKIP() << "no audio driver here";
  const auto wav = AudioClip::Load(AudioFixture("blip.wav"), backend->sampleRate());
  const auto ogg = AudioClip::Load(AudioFixture("tone.ogg"), backend->sampleRate());
  ASSERT_TRUE(wav && ogg);
  EXPECT_NEAR(wav->length(), 0.5f, 0.01f);
  EXPECT_NEAR(ogg->length(), 0.75f, 0.01f);
  EXPECT_EQ(wav->frameCount(), 22050u);  // resampled from 22050 Hz mono to 44100 Hz stereo

  const VoiceId once = backend->Play(wav, {1.0f, 2.0f, false});
  const VoiceId looping = backend->Play(ogg, {0.5f, 1.0f, true});
  EXPECT_TRUE(backend->IsPlaying(once));
  // At pitch 2 the half-second clip ends after a quarter of a second of playing; allow the device its pace.
  for (int waited = 0; waited < 3000 && backend->IsPlaying(once); waited += 10) SDL_Delay(10);
  EXPECT_FALSE(backend->IsPlaying(once));
  EXPECT_TRUE(backend->IsPlaying(looping));
  backend->Stop(looping);
  EXPECT_FALSE(backend->IsPlaying(looping));
  backend->Advance(0.0f);
  // A stale id reads as stopped even once its voice is reused.
  const VoiceId reused = backend->Play(wav, {});
  EXPECT_TRUE(backend->IsPlaying(reused));
  EXPECT_FALSE(backend->IsPlaying(once));
}

// A WAV is decoded for the device straight into the clip: the same samples as the mixer's own decoding, for a
// clip at the device's rate and one resampled from mono at half of it (the music).
TEST(SdlMixerBackend, AWavDecodedIntoItsClipHoldsTheSamplesTheMixerWouldMake) {
  auto backend = SdlMixerBackend::Open();
  if (!backend) GTEST_SKIP() << "no audio driver here";
  for (const std::string& path :
       {AudioFixture("blip.wav"), std::string(DASHWELL_TEST_DATA_DIR) + "/sounds/music/menu.wav",
        std::string(DASHWELL_TEST_DATA_DIR) + "/sounds/effects/coin_0.wav"}) {
    SCOPED_TRACE(path);
    const auto clip = AudioClip::Load(path, backend->sampleRate());
    ASSERT_TRUE(clip);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    ASSERT_NE(chunk, nullptr);
    ASSERT_EQ(clip->samples().size() * sizeof(int16_t), chunk->alen);
    EXPECT_EQ(std::memcmp(clip->samples().data(), chunk->abuf, chunk->alen), 0);
    Mix_FreeChunk(chunk);
  }
}

}  // namespace
}  // namespace dw::test
