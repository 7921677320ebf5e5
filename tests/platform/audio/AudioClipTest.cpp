/*
 * Loads sound fixtures with a sample rate of 0, which stands for having no device, and checks the
 * length, the absent samples and the handling of unreadable files.
 */
#include <gtest/gtest.h>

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

// A damaged file and an absent one fail alike: a null clip, with the file named once in the log.
TEST(AudioClip, AnUnreadableSoundGivesNoClipAndOneLogLine) {
  LogCapture log;
  EXPECT_EQ(AudioClip::Load(AudioFixture("corrupt.wav"), 0), nullptr);
  EXPECT_EQ(AudioClip::Load(AudioFixture("no-such-sound.ogg"), 0), nullptr);
  EXPECT_EQ(log.Count("corrupt.wav"), 1);
  EXPECT_EQ(log.Count("no-such-sound.ogg"), 1);
}

}  // namespace
}  // namespace dw::test
