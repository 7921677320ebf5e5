/*
 * Checks that two references naming the same sound give one shared clip with a real length, and
 * that an unknown name gives null.
 */
#include <gtest/gtest.h>

#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

TEST(AudioClipRef, CopiesNamingOneSoundShareItsClipAndAMissingNameIsToldForEachCopy) {
  TestWorld world;
  Resources resources(DASHWELL_TEST_DATA_DIR);
  AudioModule audio{AudioModule::Device::Silent};
  const AudioClipRef first("coin_0");
  const AudioClipRef second("coin_0");
  ASSERT_NE(first.Get(), nullptr);
  EXPECT_EQ(first.Get(), second.Get());
  EXPECT_GT(first.Get()->length(), 0.0f);

  // Opened before the bad references are made, so a line written at construction or at Get is
  // counted either way. Sharing a name must not merge the two reports.
  LogCapture log;
  const AudioClipRef missing("no_such_sound");
  const AudioClipRef missingToo("no_such_sound");
  EXPECT_EQ(missing.Get(), nullptr);
  EXPECT_EQ(missingToo.Get(), nullptr);
  EXPECT_EQ(log.Count("no sound named 'no_such_sound'"), 2);
}

}  // namespace
}  // namespace dw::test
