// Manager lookups: Instance finds or makes the scene's manager, FindInstance finds it or gives nothing, and a
// runner's speed getters only look.
#include <gtest/gtest.h>

#include "characters/DWJumper.hpp"
#include "core/DWLevelManager.hpp"
#include "core/LevelGUI.hpp"
#include "objects/PickupGUI.hpp"
#include "platform/framework/GUIManager.hpp"
#include "platform/framework/LevelManager.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

TEST(ManagerLookup, ARunnersSpeedGettersMakeNoLevelManager) {
  TestWorld world;
  DWJumper& runner = world.scene().CreateDormantObject("Runner").AddComponent<DWJumper>();
  // Taken after the runner's own object exists, so any growth in the count by the later check
  // would have to come from the getters.
  const std::size_t objects = world.scene().objectCount();
  EXPECT_FLOAT_EQ(runner.Speed(), 0.0f);
  // With no level manager the factor falls back to 1, not 0, so multiplying by it changes nothing.
  EXPECT_FLOAT_EQ(runner.SpeedFactor(), 1.0f);
  EXPECT_FLOAT_EQ(runner.BaseSpeed(), 0.0f);
  EXPECT_EQ(world.scene().objectCount(), objects);
  EXPECT_EQ(DWLevelManager::FindInstance(), nullptr);

  // With a level manager the getters read it.
  DWLevelManager* level = DWLevelManager::Instance();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(world.scene().objectCount(), objects + 1) << "Instance makes the manager the scene lacks";
  // The two fields differ only in case, so they get different values: BaseSpeed() must give 4 and
  // Speed() 6, and a getter reading the wrong one fails.
  level->speed = 4.0f;
  level->Speed = 6.0f;
  EXPECT_EQ(DWLevelManager::FindInstance(), level);
  EXPECT_FLOAT_EQ(runner.BaseSpeed(), 4.0f);
  EXPECT_FLOAT_EQ(runner.Speed(), 6.0f);
}

// A plain LevelManager fills the shared slot, so the derived lookups must return null, and
// Instance must not add a second manager beside it.
TEST(ManagerLookup, ALevelManagerOfAnotherKindInTheSlotYieldsNoGameLevelManager) {
  TestWorld world;
  LevelManager& base = world.scene().CreateObject("Level").AddComponent<LevelManager>();
  EXPECT_EQ(&LevelManager::Instance(), &base);
  EXPECT_EQ(DWLevelManager::FindInstance(), nullptr);
  EXPECT_EQ(DWLevelManager::Instance(), nullptr);
  // Still only the "Level" object, even after Instance came back null.
  EXPECT_EQ(world.scene().objectCount(), 1u);
}

TEST(ManagerLookup, TheGuiLookupsFindAndNeverMake) {
  TestWorld world;
  EXPECT_EQ(GUIManager::FindInstance(), nullptr);
  EXPECT_EQ(LevelGUI::FindInstance(), nullptr);
  EXPECT_EQ(PickupGUI::FindInstance(), nullptr);
  // Checked before the GUI object is created, so zero shows that none of the three lookups made
  // anything.
  EXPECT_EQ(world.scene().objectCount(), 0u);
  GUIManager& gui = world.scene().CreateObject("GUI").AddComponent<GUIManager>();
  EXPECT_EQ(GUIManager::FindInstance(), &gui);
  EXPECT_EQ(LevelGUI::FindInstance(), nullptr) << "the base GUI manager shows no level screens";
}

}  // namespace
}  // namespace dw::test
