#include <gtest/gtest.h>

#include "platform/engine/GameObject.hpp"
#include "platform/framework/LevelBox.hpp"
#include "platform/framework/LevelManager.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

LevelBox& AddBox(GameObject& object, LevelBoxKind kind, Vector2 center, Vector2 size) {
  LevelBox& box = object.AddComponent<LevelBox>();
  box.kind = kind;
  box.center = center;
  box.size = size;
  return box;
}

TEST(LevelBox, EachKindIsFoundOnTheLevelManagerAndOnlyTheDeathBoxKillsWithoutOne) {
  TestWorld world;
  ColliderBounds runner({30.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f});
  EXPECT_EQ(LevelBox::Current(LevelBoxKind::Death), nullptr);
  EXPECT_FALSE(LevelBox::IsOutOfLevel(runner)) << "a level without a death box keeps everything";

  // A stray box elsewhere in the scene is only the fallback; the level manager's own boxes come first.
  GameObject& stray = world.scene().CreateObject("Stray");
  const LevelBox& strayDeath = AddBox(stray, LevelBoxKind::Death, {}, {200.0f, 200.0f});
  EXPECT_EQ(LevelBox::Current(LevelBoxKind::Death), &strayDeath);
  EXPECT_EQ(LevelBox::Current(LevelBoxKind::Recycle), nullptr);

  GameObject& level = world.scene().CreateObject("Level");
  level.AddComponent<LevelManager>();
  level.transform().SetPosition({10.0f, 0.0f, 0.0f});
  const LevelBox& recycle = AddBox(level, LevelBoxKind::Recycle, {0.0f, 0.0f}, {80.0f, 40.0f});
  const LevelBox& death = AddBox(level, LevelBoxKind::Death, {5.0f, 0.0f}, {20.0f, 10.0f});
  EXPECT_EQ(LevelBox::Current(LevelBoxKind::Recycle), &recycle);
  EXPECT_EQ(LevelBox::Current(LevelBoxKind::Death), &death);
  EXPECT_EQ(death.WorldMin(), Vector2(5.0f, -5.0f));
  EXPECT_EQ(death.WorldMax(), Vector2(25.0f, 5.0f));

  // The runner at x = 30 is inside the recycle box but wholly outside the death box; touching its edge is in.
  EXPECT_TRUE(recycle.Overlaps({29.5f, -0.5f}, {30.5f, 0.5f}));
  EXPECT_TRUE(LevelBox::IsOutOfLevel(runner));
  EXPECT_FALSE(LevelBox::IsOutOfLevel(ColliderBounds({25.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f})));
  EXPECT_TRUE(LevelBox::IsOutOfLevel(ColliderBounds({15.0f, 6.0f, 0.0f}, {1.0f, 1.0f, 0.0f})));
}

}  // namespace
}  // namespace dw::test
