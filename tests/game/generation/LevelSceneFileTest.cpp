#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/DWGameManager.hpp"
#include "core/DWLevelManager.hpp"
#include "generation/FollowingChunkPooler.hpp"
#include "generation/GenerationComponents.hpp"
#include "generation/LevelSpawner.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/assets/SceneFileBuilder.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

// A level scene written as data: managers, segment prefabs placed as inactive templates, the three poolers
// and the spawner, wired by object paths. The chunk list's rules decide the whole course:
// Flat lists only Step as its successor, Calm is the fallback, and the run is limited to 4 after the first.
TEST(LevelSceneFile, ASceneFileWiresTheSpawnerPoolersAndSegmentsIntoARunToTheGoal) {
  TestWorld world;
  PhysicsWorld physics;
  world.engine().AddModule(physics);
  LogCapture log;
  RegisterGenerationComponents();
  Services::Get<ComponentRegistry>().Register<DWGameManager>();
  Services::Get<ComponentRegistry>().Register<DWLevelManager>();
  Services::Get<ComponentRegistry>().Register<BoxCollider2D>();
  Resources resources(DASHWELL_TEST_FIXTURES_DIR "/generation");

  std::optional<ResourceFile> file = resources.Locate("scenes/LevelTest", {".json"}, true);
  ASSERT_TRUE(file);
  SceneFileBuilder builder("LevelTest", -1, *file);
  while (!builder.Step(64)) {
  }
  ASSERT_FALSE(builder.failed()) << builder.error();
  const std::vector<GameObject*> tops = builder.tops();
  world.engine().SetScene(builder.TakeScene());
  for (GameObject* top : tops) world.scene().Wake(*top);
  for (const std::string& line : log.lines()) EXPECT_EQ(line.find("LevelTest.json"), std::string::npos) << line;

  auto* spawner = world.scene().Find("LevelSpawner")->GetComponent<LevelSpawner>();
  auto* pooler = world.scene().Find("LevelPooler")->GetComponent<FollowingChunkPooler>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_NE(pooler, nullptr);
  EXPECT_EQ(pooler->_pooledObjects.size(), 5u);
  EXPECT_EQ(pooler->waitingPool()->name, "[LogicalObjectPooler] LevelPooler");

  std::vector<std::string> course;
  Ref<GameObject> seen;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    world.Step();
    if (GameObject* last = spawner->lastSpawnedObject(); last && last != seen.Get()) {
      seen = last;
      course.push_back(last->name);
    }
  }
  EXPECT_EQ(course, (std::vector<std::string>{"Opening", "Flat", "Flat", "Calm", "Flat", "Step", "Closing"}));
  EXPECT_EQ(GameManager::Instance().Status(), GameStatus::GoalReached);
  world.engine().RemoveModule(physics);
}

}  // namespace
}  // namespace dw::test
