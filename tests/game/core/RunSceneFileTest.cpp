#include <gtest/gtest.h>

#include "RunWorld.hpp"
#include "core/DWSoundManager.hpp"
#include "core/RunCoreComponents.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/SceneFileBuilder.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics/Physics2D.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

// A City run written as data: the sound manager and music, the three managers with the level's records named
// as assets, and the runner and coin-flight templates referred to by object path.
TEST(RunSceneFile, ASceneFileNamesTheRunCoreAndItsRecordsAndTheRunStarts) {
  RunWorld run;
  LogCapture log;
  RegisterRunCoreComponents();
  ResourceFile file{"CityRun", "CityRun.json", DASHWELL_TEST_FIXTURES_DIR "/core/scenes/CityRun.json"};
  SceneFileBuilder builder("LevelCity", -1, file);
  while (!builder.Step(64)) {
  }
  ASSERT_FALSE(builder.failed()) << builder.error();
  const std::vector<GameObject*> tops = builder.tops();
  run.world.engine().SetScene(builder.TakeScene());
  for (GameObject* top : tops) run.scene().Wake(*top);
  EXPECT_EQ(log.lines(), std::vector<std::string>{});

  DWLevelManager* level = DWLevelManager::Instance();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->levelName, "LevelCity");
  EXPECT_TRUE(level->GetCurrentCollectableObject());
  EXPECT_EQ(level->coinTrailTemplate->transitionDuration, 0.4f);
  EXPECT_FLOAT_EQ(level->coinTrailTemplate->randomCurve.Evaluate(0.25f), 0.15f);

  run.world.Step();
  EXPECT_EQ(Physics2D::gravity(), Vector2(0, -20));
  ASSERT_EQ(level->currentPlayableCharacters.size(), 1u);
  EXPECT_EQ(level->currentPlayableCharacters[0]->transform().position(), Vector3(-3, 1, 0));
  EXPECT_EQ(GameManager::Instance().Status(), GameStatus::BeforeGameStart);
  run.world.StepSeconds(2.1);
  EXPECT_EQ(GameManager::Instance().Status(), GameStatus::GameInProgress);
  EXPECT_GT(GameManager::Instance().Points(), 0.0f);
  // The speed decays during the countdown (1 s and the start text's second) like outside any run.
  EXPECT_NEAR(level->BaseSpeed(), 6.0f - 2.0f * 4.0f * 0.25f, 0.1f);
  EXPECT_EQ(GameManager::Instance().CurrentLives(), 2);

  DWSoundManager* sounds = DWSoundManager::Instance();
  ASSERT_NE(sounds, nullptr);
  EXPECT_FLOAT_EQ(sounds->SfxVolume, 0.7f);
  ASSERT_NE(sounds->GetBackgroundMusic(), nullptr);
  EXPECT_TRUE(sounds->GetBackgroundMusic()->isPlaying());
  EXPECT_FLOAT_EQ(sounds->GetBackgroundMusic()->volume(), 0.4f);

  for (int i = 0; i < 4; ++i) level->NextLetter();  // CITY: a full set
  run.world.StepSeconds(1.0);
  EXPECT_GT(GameManager::Instance().Points(), 20.0f);
}

}  // namespace
}  // namespace dw::test
