/*
 * Tests the sound manager, the background music and the components that play or vary sounds on
 * props, using a silent audio backend so that playing state, volume and clip time can be read from
 * the sources. A Program bundles a world, its physics and audio modules and a save store, and
 * building a second one on the same folder stands for a restart. The tests set objects up, advance
 * the world by steps or seconds, then look at the sources, the saved settings and the number of
 * live TempAudio objects.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/DWBackgroundMusic.hpp"
#include "core/DWSoundManager.hpp"
#include "core/PropSounds.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/storage/SaveStore.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

/// One start of the program: a world with the silent audio backend, physics and the save file in `folder`.
struct Program {
  explicit Program(const TempFolder& folder) : store(folder / "save.sqlite3") {
    world.engine().AddModule(physics);
    world.engine().AddModule(audio);
  }
  // The objects go first, while both modules are still registered. The modules then have to be
  // removed by hand: they are declared after `world`, so they are destroyed before it and must not
  // still be registered with its engine.
  ~Program() {
    world.scene().DestroyAll();
    world.engine().RemoveModule(audio);
    world.engine().RemoveModule(physics);
  }
  // The object is created dormant so that SfxVolume is already set when the component wakes. The
  // value 0.4 differs from the 0.7 and 1.0 passed by the tests, so a source's volume shows where
  // it came from.
  DWSoundManager& Sounds() {
    GameObject& object = world.scene().CreateDormantObject("Sound");
    auto& sounds = object.AddComponent<DWSoundManager>();
    sounds.SfxVolume = 0.4f;
    world.scene().Wake(object);
    return sounds;
  }
  DWBackgroundMusic& Music(const char* clip) {
    GameObject& object = world.scene().CreateDormantObject("Music");
    auto& music = object.AddComponent<DWBackgroundMusic>();
    music.SoundClip = AudioClipRef(clip);
    world.scene().Wake(object);
    return music;
  }
  // Counts effect sources only: the name leaves out the music source, and objects already marked
  // for destruction are skipped. The comparison adds 1 or 0 to the sum.
  int TempAudioCount() {
    int n = 0;
    for (AudioSource* source : world.scene().FindObjectsOfType<AudioSource>())
      n += source->gameObject().name == "TempAudio" && !source->gameObject().destroying();
    return n;
  }

  TestWorld world;
  PhysicsWorld physics;
  AudioModule audio{AudioModule::Device::Silent};
  Resources resources{DASHWELL_TEST_DATA_DIR};
  SaveStore store;
};

class SoundTest : public ::testing::Test {
 protected:
  // Owned by the fixture, so it outlives a Program, and two Programs built in one test open the
  // same save file.
  TempFolder folder;
  std::shared_ptr<const AudioClip> blip = AudioClip::Silent("blip", 0.5f);
};

TEST_F(SoundTest, AFirstStartPlaysEverythingAndTheMusicSwitchPersistsAcrossRestarts) {
  {
    // The inner block destroys this program before the next one starts, so the second can learn of
    // the switch only from the save file.
    Program program(folder);
    DWSoundManager& sounds = program.Sounds();
    EXPECT_TRUE(sounds.Settings.MusicOn);
    EXPECT_TRUE(sounds.Settings.SfxOn);
    EXPECT_FALSE(program.store.Has("SoundSettings"));  // loading writes nothing

    program.Music("City");
    program.world.Step();
    AudioSource* music = sounds.GetBackgroundMusic();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), sounds.MusicVolume);
    EXPECT_TRUE(music->loop());

    sounds.MusicOff();
    EXPECT_FALSE(music->isPlaying());
    // Changing one switch saves both of them.
    EXPECT_EQ(program.store.LoadJson("SoundSettings"), (Json{{"MusicOn", false}, {"SfxOn", true}}));
  }
  Program restarted(folder);
  DWSoundManager& sounds = restarted.Sounds();
  EXPECT_FALSE(sounds.Settings.MusicOn);
  restarted.Music("City");
  restarted.world.Step();
  ASSERT_NE(sounds.GetBackgroundMusic(), nullptr);
  // With the music switched off the source still exists and is merely silent, which lets MusicOn
  // start it below without waking the music object again.
  EXPECT_FALSE(sounds.GetBackgroundMusic()->isPlaying());
  sounds.MusicOn();
  EXPECT_TRUE(sounds.GetBackgroundMusic()->isPlaying());
}

TEST_F(SoundTest, EffectsOffCreateNothingAndLeaveTheMusicAlone) {
  Program program(folder);
  DWSoundManager& sounds = program.Sounds();
  program.Music("City");
  program.world.Step();
  sounds.SfxOff();
  EXPECT_EQ(sounds.PlaySound(blip, {}, false, 1.0f), nullptr);
  // The cast selects the base class's PlaySound, which treats the volume differently; both ways in
  // have to obey the switch.
  EXPECT_EQ(static_cast<SoundManager&>(sounds).PlaySound(blip, {}, false, -1.0f), nullptr);
  EXPECT_EQ(program.TempAudioCount(), 0);
  EXPECT_TRUE(sounds.GetBackgroundMusic()->isPlaying());
  EXPECT_EQ(program.store.LoadJson("SoundSettings"), (Json{{"MusicOn", true}, {"SfxOn", false}}));
}

TEST_F(SoundTest, TheBasePlayTakesMinusOneAsTheEffectsVolumeAndTheGamesPlayTakesItsVolumeAsGiven) {
  Program program(folder);
  DWSoundManager& sounds = program.Sounds();
  AudioSource* quiet = static_cast<SoundManager&>(sounds).PlaySound(blip, {3, 1, 0}, false, -1.0f);
  ASSERT_NE(quiet, nullptr);
  EXPECT_FLOAT_EQ(quiet->volume(), 0.4f);
  EXPECT_EQ(quiet->gameObject().name, "TempAudio");
  EXPECT_EQ(quiet->transform().position(), Vector3(3, 1, 0));
  // Only -1 stands for SfxVolume in the base call; another value such as 0.7 is used as it is.
  EXPECT_FLOAT_EQ(static_cast<SoundManager&>(sounds).PlaySound(blip, {}, false, 0.7f)->volume(), 0.7f);
  AudioSource* full = sounds.PlaySound(blip, {}, false, 1.0f);
  EXPECT_FLOAT_EQ(full->volume(), 1.0f);
  EXPECT_TRUE(full->isPlaying());

  // The event must start an effect as well: three direct calls plus this one make the 4 counted
  // below. No time has passed since the first call, so none has ended.
  Engine::Get().events().Raise(SoundEffectEvent{blip});
  EXPECT_EQ(program.TempAudioCount(), 4);
  // The blip lasts 0.5 seconds, so 0.55 is just past the end of all four.
  program.world.StepSeconds(0.55);
  EXPECT_EQ(program.TempAudioCount(), 0);  // each effect object lives for its clip
}

TEST_F(SoundTest, ALoopingEffectPlaysUntilItIsStopped) {
  Program program(folder);
  DWSoundManager& sounds = program.Sounds();
  AudioSource* engine = sounds.PlaySound(blip, {}, true, 1.0f);
  ASSERT_NE(engine, nullptr);
  // Two seconds are four lengths of the clip, so a source that did not loop would be long gone.
  program.world.StepSeconds(2.0);
  EXPECT_TRUE(engine->isPlaying());
  EXPECT_EQ(sounds.loopingSounds.size(), 1u);
  sounds.StopLoopingSound(*engine);
  EXPECT_TRUE(sounds.loopingSounds.empty());
  program.world.Step();
  EXPECT_EQ(program.TempAudioCount(), 0);
}

TEST_F(SoundTest, OneSoundManagerServesTheWholeProgram) {
  Program program(folder);
  DWSoundManager& first = program.Sounds();
  // The second manager has to give way: after a step one is left, and Instance() is still the
  // first.
  program.Sounds();
  program.world.Step();
  EXPECT_EQ(program.world.scene().FindObjectsOfType<SoundManager>().size(), 1u);
  EXPECT_EQ(DWSoundManager::Instance(), &first);
  // Replacing the scene must not take the manager with it.
  program.world.engine().SetScene(std::make_unique<Scene>("Menu"));
  EXPECT_EQ(DWSoundManager::Instance(), &first);
}

TEST_F(SoundTest, ASceneWithTheSameMusicKeepsItPlayingAndAnotherClipRestartsIt) {
  Program program(folder);
  DWSoundManager& sounds = program.Sounds();
  program.Music("City");
  program.world.StepSeconds(1.0);
  AudioSource* music = sounds.GetBackgroundMusic();
  ASSERT_NE(music, nullptr);
  const float playedFor = music->time();
  EXPECT_GT(playedFor, 0.9f);

  program.world.engine().SetScene(std::make_unique<Scene>("LoadingScreen"));
  program.Music("City");
  program.world.Step(2);
  EXPECT_EQ(sounds.GetBackgroundMusic(), music);
  // The new scene asks for the clip that is already playing, so the same source carries on from
  // its old time instead of starting at zero.
  EXPECT_GT(music->time(), playedFor);

  program.world.engine().SetScene(std::make_unique<Scene>("Menu"));
  program.Music("menu");
  program.world.Step();
  EXPECT_EQ(sounds.GetBackgroundMusic(), music);
  EXPECT_NE(music->clip->name().find("menu"), std::string::npos);
  // The source is reused but its clip is replaced. After a single step its time is near zero,
  // whereas music that had carried on would be past 0.9.
  EXPECT_LT(music->time(), 0.1f);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundTest, ATouchSoundPlaysOncePerActivationHoweverOftenThePlayerPassesThrough) {
  Program program(folder);
  program.Sounds();
  GameObject& prop = program.world.scene().CreateObject("Bell");
  prop.AddComponent<BoxCollider2D>().SetIsTrigger(true);
  auto& touch = prop.AddComponent<TriggerSoundEffectOnTouche>();
  // The clip is far longer than all the passes together, so each sound started stays in the count
  // and the totals below are numbers of plays.
  touch.clip = AudioClipRef(AudioClip::Silent("bell", 30.0f));

  // The runner starts at x = -3 and moves at 12 per second without gravity, so in one second it
  // crosses the prop and ends near x = 9. It is destroyed before the next pass.
  auto pass = [&](const char* tag) {
    GameObject& runner = program.world.scene().CreateObject("Runner");
    runner.tag = tag;
    runner.transform().SetPosition({-3, 0, 0});
    auto& body = runner.AddComponent<Rigidbody2D>();
    body.SetGravityScale(0.0f);
    runner.AddComponent<BoxCollider2D>();
    body.SetVelocity({12, 0});
    program.world.StepSeconds(1.0);
    Destroy(runner);
    program.world.Step();
  };
  pass("Untagged");
  EXPECT_EQ(program.TempAudioCount(), 0);
  pass("Player");
  pass("Player");
  EXPECT_EQ(program.TempAudioCount(), 1);
  EXPECT_TRUE(touch.hasBeenTouchOnce);

  prop.SetActive(false);  // the segment goes back to its pool and comes out again
  prop.SetActive(true);
  EXPECT_FALSE(touch.hasBeenTouchOnce);
  pass("Player");
  EXPECT_EQ(program.TempAudioCount(), 2);
}

TEST_F(SoundTest, ABallBouncesAudiblyOnceAndAPitchIsDrawnAtEachEnable) {
  Program program(folder);
  program.Sounds();
  GameObject& floor = program.world.scene().CreateObject("Floor");
  floor.AddComponent<BoxCollider2D>().SetSize({20, 1});
  GameObject& ball = program.world.scene().CreateObject("Ball");
  ball.transform().SetPosition({0, 3, 0});
  auto& body = ball.AddComponent<Rigidbody2D>();
  ball.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.5f});
  ball.AddComponent<BallBounceSound>().audioClip = AudioClipRef(AudioClip::Silent("bounce", 30.0f));
  // This source sits on the ball itself, so TempAudioCount leaves it out; its pitch is read
  // further down.
  ball.AddComponent<AudioSource>().playOnAwake = false;
  program.world.StepSeconds(2.0);
  EXPECT_EQ(program.TempAudioCount(), 1);
  EXPECT_TRUE(ball.GetComponent<BallBounceSound>()->audioClip.empty());
  body.SetPosition({0, 3});  // a second fall, a second landing: silent
  program.world.StepSeconds(2.0);
  // The floor's top is at 0.5 and half the ball is 0.25, so it rests near 0.75. Being below 1
  // proves that it landed again and that the silence is not a missed fall.
  EXPECT_LT(body.position().y, 1.0f);
  EXPECT_EQ(program.TempAudioCount(), 1);

  ball.AddComponent<RandomPitch>();
  std::vector<float> pitches;
  for (int i = 0; i < 8; ++i) {
    ball.SetActive(false);
    ball.SetActive(true);
    pitches.push_back(ball.GetComponent<AudioSource>()->pitch());
  }
  for (float p : pitches) {
    EXPECT_GE(p, 0.6f);
    EXPECT_LE(p, 1.1f);
  }
  EXPECT_NE(pitches.front(), pitches.back());
}

}  // namespace
}  // namespace dw::test
