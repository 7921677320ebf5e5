/*
 * Checks what AudioClip::Load gives when the rate passed is 0: a length without samples, or no
 * clip and a log line for an unreadable file. WAV lengths are also compared with those SDL finds
 * by decoding.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AudioFixtures.hpp"
#include "platform/audio/AudioClip.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

TEST(AudioClip, WithoutADeviceOnlyTheLengthIsReadFromWavAndOgg) {
  const auto wav = AudioClip::Load(AudioFixture("blip.wav"), 0);
  ASSERT_TRUE(wav);
  EXPECT_NEAR(wav->length(), 0.5f, 1e-4f);
  EXPECT_TRUE(wav->samples().empty());
  const auto ogg = AudioClip::Load(AudioFixture("tone.ogg"), 0);
  ASSERT_TRUE(ogg);
  EXPECT_NEAR(ogg->length(), 0.75f, 1e-3f);
}

TEST(AudioClip, AnUnreadableSoundGivesNoClipAndOneLogLine) {
  LogCapture log;
  EXPECT_EQ(AudioClip::Load(AudioFixture("corrupt.wav"), 0), nullptr);
  EXPECT_EQ(AudioClip::Load(AudioFixture("no-such-sound.ogg"), 0), nullptr);
  EXPECT_EQ(log.Count("corrupt.wav"), 1);
  EXPECT_EQ(log.Count("no-such-sound.ogg"), 1);
}

// The length SDL tells from the whole decoded file.
double DecodedLength(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return -1.0;
  SDL_FreeWAV(buffer);
  // Bytes divided by the size of one frame give frames, and frames divided by the rate give
  // seconds. For 16-bit mono at 22050 Hz, 22050 bytes are 22050 / 2 = 11025 frames, or 0.5 s.
  return length / (spec.channels * SDL_AUDIO_BITSIZE(spec.format) / 8.0) / spec.freq;
}

TEST(AudioClip, AWavsLengthReadFromItsHeaderIsTheLengthOfItsDecodedSamples) {
  std::vector<std::string> sounds{AudioFixture("blip.wav")};
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(DASHWELL_TEST_DATA_DIR) + "/sounds"))
    if (entry.path().extension() == ".wav") sounds.push_back(entry.path().string());
  // Keeps the test from passing on little more than the fixture when the data folder holds few WAV
  // files.
  ASSERT_GT(sounds.size(), 10u);
  for (const std::string& path : sounds) {
    SCOPED_TRACE(path);
    const auto clip = AudioClip::Load(path, 0);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->length(), static_cast<float>(DecodedLength(path)));
  }
}

}  // namespace
}  // namespace dw::test
