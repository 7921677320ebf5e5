/*
 * Checks playback without a sound device, where stepping the world moves the sounds forward. The
 * fixture adds a silent AudioModule to the engine and loads a half-second clip; the tests start
 * sources, step a number of frames and ask what is still playing. The last test makes a module
 * whose driver cannot be opened.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "AudioFixtures.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/audio/AudioSource.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

class SilentAudio : public ::testing::Test {
 protected:
  SilentAudio() {
    world.engine().AddModule(audio);
    blip = audio.LoadClip(AudioFixture("blip.wav"));  // 0.5 s
  }
  ~SilentAudio() override { world.engine().RemoveModule(audio); }
  AudioSource& MakeSource(bool playOnAwake = false) {
    // The object is created dormant so that the clip and `playOnAwake` are in place before Wake
    // enables the source. On an object already awake they would be set too late to start it.
    GameObject& object = world.scene().CreateDormantObject("Speaker");
    auto& source = object.AddComponent<AudioSource>();
    source.clip = blip;
    source.playOnAwake = playOnAwake;
    world.scene().Wake(object);
    return source;
  }

  TestWorld world;  // 60 frames a second
  AudioModule audio{AudioModule::Device::Silent};
  std::shared_ptr<const AudioClip> blip;
};

TEST_F(SilentAudio, AHalfSecondClipReportsFinishedAfterHalfASecond) {
  ASSERT_TRUE(audio.silent());
  ASSERT_TRUE(blip);
  AudioSource& source = MakeSource(true);  // plays as it is enabled
  EXPECT_TRUE(source.isPlaying());
  // 29 frames are 29 / 60 = 0.483 s, just short of the clip's 0.5 s. One more step makes 30 / 60 =
  // 0.5 s and ends it.
  world.Step(29);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 29.0f / 60.0f, 1e-4f);
  world.Step();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentAudio, PitchLoopStopAndTimeScale) {
  AudioSource& source = MakeSource();
  EXPECT_FALSE(source.isPlaying());  // not played on enable
  source.SetPitch(2.0f);
  source.Play();
  world.Step(15);
  EXPECT_FALSE(source.isPlaying());  // twice as fast: a quarter of a second

  // Sounds run on real time, as a device plays them: a stopped game does not stop them.
  source.SetPitch(1.0f);
  source.SetLoop(true);
  world.clock().timeScale = 0.0f;
  source.Play();
  world.Step(45);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.25f, 1e-3f);  // 0.75 s into a looping 0.5 s clip
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentAudio, DisablingStopsAndACopyPlaysOnItsOwn) {
  AudioSource& source = MakeSource();
  source.SetLoop(true);
  source.Play();
  GameObject& copy = Instantiate(source.gameObject());
  auto* copied = copy.GetComponent<AudioSource>();
  // The copy takes over settings such as looping but not the state of playing.
  EXPECT_FALSE(copied->isPlaying());
  EXPECT_TRUE(copied->loop());
  copied->Play();
  source.SetEnabled(false);
  world.Step();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(copied->isPlaying());
  Destroy(copy);
  world.Step();
  // The destroyed copy's voice is free again: every voice can still be taken.
  int started = 0;
  // The world is not stepped inside the loop, so no shot can finish and give its voice to a later
  // one: all 64 have to play at once.
  for (int i = 0; i < 64; ++i) {
    GameObject& o = world.scene().CreateObject("Shot");
    auto& s = o.AddComponent<AudioSource>();
    s.clip = blip;
    s.Play();
    started += s.isPlaying() ? 1 : 0;
  }
  EXPECT_EQ(started, 64);
}

TEST_F(SilentAudio, OneShotsPlayOverTheClipAndStopWithTheSource) {
  AudioSource& source = MakeSource();
  source.SetLoop(true);
  source.Play();
  source.PlayOnce(blip, 0.5f);
  source.PlayOnce(blip);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST(AudioModule, WithNoDeviceItLogsOnceAndPlaysSilently) {
  const char* previous = SDL_getenv("SDL_AUDIODRIVER");
  // Copied into a string because the pointer from SDL_getenv may not outlast the SDL_setenv below.
  const std::string saved = previous ? previous : "";
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    // The capture is made before the module so that it sees what the constructor logs. The block
    // ends both before the driver variable is set back.
    LogCapture log;
    AudioModule audio;
    EXPECT_TRUE(audio.silent());
    EXPECT_STREQ(audio.backend().Name(), "silent");
    EXPECT_EQ(log.Count("no sound device"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
  }
  SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
}  // namespace dw::test
