#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DWGameManager.hpp"
#include "core/DWLevelManager.hpp"
#include "core/LevelGUI.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/GUIManager.hpp"
#include "platform/framework/PlayableCharacter.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/PlayerData.hpp"
#include "support/LevelTestWorld.hpp"
#include "support/MakeAsset.hpp"

namespace dw::test {

/// A runner that notes the actions it receives (the real characters are controllers built on the same base).
class TestRunner : public PlayableCharacter {
 public:
  DASHWELL_COMPONENT(TestRunner)
  void MainActionStart() override { ++mainActionStarts; }
  int mainActionStarts = 0;
};

/// The in-run GUI as the level manager sees it, with what the screens were asked to show.
class TestLevelGUI : public GUIManager, public LevelGUI {
 public:
  DASHWELL_COMPONENT(TestLevelGUI)

  Ref<GameObject> lettersContainer;
  Ref<GameObject> scoreGameView;
  AssetRef<EndScreenData> endScreenData;
  int letterSetups = 0;
  bool gameOverShown = false;
  bool goalShown = false;

  GameObject* LettersContainer() const override { return lettersContainer.Get(); }
  GameObject* ScoreGameView() const override { return scoreGameView.Get(); }
  Camera* GUICamera() const override { return nullptr; }
  const AssetRef<EndScreenData>& GetEndScreenData() const override { return endScreenData; }
  void SetEndScreen(AssetRef<EndScreenData> data) override { endScreenData = std::move(data); }
  void LetterSetup() override { ++letterSetups; }
  void SetGoalReachedScreen(bool state) override { goalShown = state; }
  void SetGameOverScreen(bool state) override { gameOverShown = state; }
};

/// What a level scene is built with; the defaults are a normal City run that starts at once.
struct LevelSetup {
  std::string level = "City";
  bool endless = false;
  int lives = 3;
  int countdown = 0;
  float initialSpeed = 6.0f;
  float maximumSpeed = 12.0f;
  float acceleration = 0.5f;
  /// Points gained per second while running (0 keeps the score to what the test pays).
  float pointsPerSecond = 0.0f;
  int characters = 1;
};

/// A level scene built in code on the level test world's modules and data.
class RunWorld : public LevelTestWorld {
 public:
  /// Builds the managers, the GUI, a runner template and a reward-flight template, wakes them and runs the
  /// first frame (the level starts at once without a countdown).
  DWLevelManager& BuildLevel(const LevelSetup& setup = {}) {
    GameObject& root = scene().CreateDormantObject("Level");
    game = &root.AddComponent<DWGameManager>();
    game->totalLives = setup.lives;
    game->pointsPerSecond = setup.pointsPerSecond;

    GameObject& guiObject = scene().CreateDormantObject("GUI", &root.transform());
    gui = &guiObject.AddComponent<TestLevelGUI>();
    GameObject& letters = scene().CreateDormantObject("Letters", &guiObject.transform());
    letters.transform().SetPosition({-4.0f, 4.0f, 0.0f});
    GameObject& score = scene().CreateDormantObject("Score", &guiObject.transform());
    score.transform().SetPosition({4.0f, 4.0f, 0.0f});
    GameObject& coinSlot = scene().CreateDormantObject("CoinSlot", &score.transform());
    coinSlot.transform().SetPosition({5.0f, 4.5f, 0.0f});
    gui->lettersContainer = Ref<GameObject>(letters);
    gui->scoreGameView = Ref<GameObject>(score);

    GameObject& runner = scene().CreateDormantObject("Runner", &root.transform());
    runner.tag = "Player";
    runner.AddComponent<TestRunner>();
    runner.SetActive(false);

    GameObject& trailObject = scene().CreateDormantObject("CoinTrail", &guiObject.transform());
    trail = &trailObject.AddComponent<ObjectTrail>();
    trail->icon = Ref<SpriteRenderer>(trailObject.AddComponent<SpriteRenderer>());
    trailObject.SetActive(false);

    AddLevelManager(root, nullptr, setup.level);
    level->rewardSound = AudioClipRef("letter_reward");
    level->Endless = setup.endless;
    level->countdownLength = setup.countdown;
    level->InitialSpeed = setup.initialSpeed;
    level->MaximumSpeed = setup.maximumSpeed;
    level->SpeedAcceleration = setup.acceleration;
    level->coinTrailTemplate = Ref<ObjectTrail>(*trail);
    for (int i = 0; i < setup.characters; ++i) level->playableCharacters.emplace_back(runner);
    scene().Wake(root);
    world.Step();
    return *level;
  }

  /// The first running character, or nullptr.
  TestRunner* Runner() const {
    for (const auto& c : level->currentPlayableCharacters)
      if (auto* r = dynamic_cast<TestRunner*>(c.Get())) return r;
    return nullptr;
  }
  /// Reward flights in the air.
  std::size_t Flights() const {
    std::size_t n = 0;
    for (ObjectTrail* t : const_cast<RunWorld*>(this)->scene().FindObjectsOfType<ObjectTrail>())
      n += &t->gameObject() != &trail->gameObject() && !t->gameObject().destroying() ? 1 : 0;
    return n;
  }

  TestLevelGUI* gui = nullptr;
  ObjectTrail* trail = nullptr;
};

}  // namespace dw::test
