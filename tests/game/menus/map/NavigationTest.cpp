/*
 * Presses LevelSelector components placed in a bare scene and checks, through the world's lists of
 * loaded scenes and indexes, that a press which changes the scene blocks later presses of that
 * same component, while Resume does not.
 */
#include <gtest/gtest.h>

#include "MapWorld.hpp"
#include "widgets/LevelSelector.hpp"

namespace dw::test {
namespace {

class NavigationTest : public ::testing::Test {
 protected:
  TempFolder folder;
  MapWorld world{folder};
};

TEST_F(NavigationTest, ASecondPressWhileTheSceneChangesIsIgnored) {
  LevelSelector& restart = world.scene().CreateObject("Restart").AddComponent<LevelSelector>();
  restart.RestartLevel();
  restart.RestartLevel();
  EXPECT_EQ(world.loadedScenes.size(), 1u);

  // The block belongs to the pressed component, so this new one still loads although restart has
  // already fired.
  LevelSelector& next = world.scene().CreateObject("Next").AddComponent<LevelSelector>();
  next.LevelName = "LevelMountain";
  next.indexLevel = 5;
  next.GoToLevel();
  next.GoToLevel();
  next.Resume();
  ASSERT_EQ(world.loadedScenes.size(), 2u);
  EXPECT_EQ(world.loadedScenes[1], "LevelMountain");
  EXPECT_EQ(world.loadedIndexes[1], 5);

  // Resuming changes no scene, so the button stays usable.
  LevelSelector& resume = world.scene().CreateObject("Resume").AddComponent<LevelSelector>();
  resume.Resume();
  EXPECT_TRUE(resume.goToLevel);
  resume.GoToLevel();
  EXPECT_EQ(world.loadedScenes.back(), "Menu") << "no level named: back to the menu";
}

}  // namespace
}  // namespace dw::test
