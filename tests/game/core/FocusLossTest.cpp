/*
 * Checks what losing and regaining the window focus does to the sound, the run and its time. Each
 * test builds a FocusWorld, optionally gives it a game manager in a chosen status, and switches
 * the engine's focus. It then reads the backend's master volume, the time scale and the events
 * raised. The focus change takes effect within the call, so the checks need no frame in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DWGameManager.hpp"
#include "core/DWSoundManager.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/storage/SaveStore.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

/// The program's sound manager on the silent backend, and optionally a level's game manager in `status`.
struct FocusWorld {
  FocusWorld() {
    world.engine().AddModule(audio);
    GameObject& sound = world.scene().CreateObject("SoundManager");
    sounds = &sound.AddComponent<DWSoundManager>();
    events = Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) { raised.emplace_back(e.EventName); });
  }
  // The scene goes first, so its components are destroyed while the audio module is still
  // registered. The module must then be removed by hand: audio is declared after world and is
  // destroyed before it, which would leave the engine with a dead module.
  ~FocusWorld() {
    world.scene().DestroyAll();
    world.engine().RemoveModule(audio);
  }
  DWGameManager& Level(GameStatus status) {
    game = &world.scene().CreateObject("GameManager").AddComponent<DWGameManager>();
    game->SetStatus(status);
    return *game;
  }
  [[nodiscard]] float Volume() { return audio.backend().masterVolume(); }

  TempFolder folder;
  // Declared after folder, so the store is destroyed before the folder that holds its file.
  SaveStore store{folder / "save.sqlite3"};
  TestWorld world;
  AudioModule audio{AudioModule::Device::Silent};
  DWSoundManager* sounds = nullptr;
  DWGameManager* game = nullptr;
  std::vector<std::string> raised;
  // Declared last and so destroyed first, while the list that its handler writes to still exists.
  Subscription events;
};

TEST(FocusLossTest, ARunThatLosesTheFocusPausesWithThePauseScreenAndStaysPausedWhenItComesBack) {
  FocusWorld w;
  DWGameManager& game = w.Level(GameStatus::GameInProgress);
  w.world.engine().SetFocus(false);
  EXPECT_EQ(game.Status(), GameStatus::Paused);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  // Comparing the whole list shows that PauseOn was raised once and that nothing else was,
  // including by the SetStatus call in Level.
  EXPECT_EQ(w.raised, std::vector<std::string>{"PauseOn"});
  EXPECT_EQ(w.Volume(), 0.0f);
  w.world.Step(3);

  w.world.engine().SetFocus(true);
  EXPECT_EQ(w.Volume(), 1.0f);
  EXPECT_EQ(game.Status(), GameStatus::Paused) << "the player resumes, not the window";
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  game.UnPause();
  EXPECT_EQ(game.Status(), GameStatus::GameInProgress);
}

TEST(FocusLossTest, OutsideARunInProgressTheFocusOnlyMutes) {
  for (const GameStatus status : {GameStatus::BeforeGameStart, GameStatus::Paused, GameStatus::GameOver,
                                  GameStatus::LifeLost, GameStatus::GoalReached}) {
    SCOPED_TRACE(static_cast<int>(status));
    FocusWorld w;
    DWGameManager& game = w.Level(status);
    w.world.engine().SetFocus(false);
    EXPECT_EQ(game.Status(), status);
    // The status was set directly, which leaves time running even for Paused. A scale still at 1
    // therefore shows that the focus loss did not stop it.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(w.raised.empty());
    EXPECT_EQ(w.Volume(), 0.0f);
    w.world.engine().SetFocus(true);
    EXPECT_EQ(w.Volume(), 1.0f);
  }
}

TEST(FocusLossTest, AMenuWithoutAGameManagerIsMutedUntilTheFocusReturnsAndThePlayersSwitchesStay) {
  FocusWorld w;
  w.sounds->Settings.MusicOn = false;
  w.world.engine().SetFocus(false);
  // A second loss must not take the muted volume of 0 as the one to restore; a single return has
  // to bring back 1.
  w.world.engine().SetFocus(false);
  EXPECT_EQ(w.Volume(), 0.0f);
  EXPECT_TRUE(w.raised.empty());
  w.world.engine().SetFocus(true);
  EXPECT_EQ(w.Volume(), 1.0f);
  EXPECT_FALSE(w.sounds->Settings.MusicOn);
  EXPECT_TRUE(w.sounds->Settings.SfxOn);
}

}  // namespace
}  // namespace dw::test
