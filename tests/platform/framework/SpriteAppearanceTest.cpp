/*
 * Wakes inactive objects that carry a SpriteAppearance and checks what their SpriteRenderer or
 * Animator holds afterwards. The two helpers build such an object, and the test then activates it
 * and steps the world. Activating equal copies in separate steps shows that later ones reuse what
 * the first one loaded.
 */
#include <gtest/gtest.h>

#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/SpriteAppearance.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

// A coin as a pooled segment holds it: inactive until the segment is first used.
SpriteRenderer& DormantCoin(TestWorld& world, const char* sprite, Vector2 pivot) {
  GameObject& coin = world.scene().CreateObject("Coin");
  // Deactivated before any component is added, so the appearance gets its sprite, pivot and layer
  // while the object is still asleep.
  coin.SetActive(false);
  SpriteRenderer& renderer = coin.AddComponent<SpriteRenderer>();
  SpriteAppearance& appearance = coin.AddComponent<SpriteAppearance>();
  appearance.sprite = sprite;
  appearance.pivot = pivot;
  appearance.sortingLayer = "Foreground";
  return renderer;
}

Animator& DormantRider(TestWorld& world) {
  GameObject& rider = world.scene().CreateObject("Rider");
  rider.SetActive(false);
  rider.AddComponent<SpriteRenderer>();
  Animator& animator = rider.AddComponent<Animator>();
  rider.AddComponent<SpriteAppearance>().controller = "animators/characters/Bike";
  return animator;
}

TEST(SpriteAppearance, CopiesWakingOneByOneShareTheirSpriteAndControllerAndAMissingNameIsToldEachTime) {
  TestWorld world;
  Resources resources(DASHWELL_TEST_DATA_DIR);
  SpriteRenderer& first = DormantCoin(world, "sprites/common/coin_0", {0.5f, 0.5f});
  SpriteRenderer& second = DormantCoin(world, "sprites/common/coin_0", {0.5f, 0.5f});
  SpriteRenderer& otherPivot = DormantCoin(world, "sprites/common/coin_0", {0.5f, 0.0f});
  Animator& firstAnimator = DormantRider(world);
  Animator& secondAnimator = DormantRider(world);
  first.gameObject().SetActive(true);
  firstAnimator.gameObject().SetActive(true);
  world.Step();
  // These wake one step after the first pair, so they must find the sprite and controller already
  // made rather than be resolved together with them.
  second.gameObject().SetActive(true);
  otherPivot.gameObject().SetActive(true);
  secondAnimator.gameObject().SetActive(true);
  world.Step();

  ASSERT_NE(first.sprite(), nullptr);
  EXPECT_EQ(first.sprite(), second.sprite());
  // The pivot is part of what makes a sprite shared: (0.5, 0.0) against (0.5, 0.5) gives a second
  // Sprite, yet both point at the one picture.
  EXPECT_NE(otherPivot.sprite(), first.sprite());
  EXPECT_EQ(&otherPivot.sprite()->picture(), &first.sprite()->picture());
  EXPECT_FLOAT_EQ(otherPivot.sprite()->pivot().y, 0.0f);
  EXPECT_EQ(second.sortingLayerName(), "Foreground");
  ASSERT_NE(firstAnimator.controller(), nullptr);
  EXPECT_EQ(firstAnimator.controller(), secondAnimator.controller());

  LogCapture log;
  DormantCoin(world, "sprites/common/no_such_coin", {0.5f, 0.5f}).gameObject().SetActive(true);
  SpriteRenderer& again = DormantCoin(world, "sprites/common/no_such_coin", {0.5f, 0.5f});
  again.gameObject().SetActive(true);
  world.Step();
  // Two objects ask for the same missing name, and both requests are logged: a failed lookup is
  // not remembered silently.
  EXPECT_EQ(log.Count("no resource named 'sprites/common/no_such_coin'"), 2);
  ASSERT_NE(again.sprite(), nullptr);  // the checker stands in
  EXPECT_EQ(again.sprite()->picture().kind(), Picture::Kind::Missing);
}

}  // namespace
}  // namespace dw::test
