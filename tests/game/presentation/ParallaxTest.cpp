/*
 * Checks a scrolling background layer and the clone that continues it: where the clone stands, how
 * the pair leap-frogs along the scroll axis, and how the layer is shifted when it lies too far
 * from the character. The tests build a LayerWorld, set limits on the layer where they need them,
 * step the world and read positions through Layer() and Clone(). The level manager sleeps, so the
 * run speed given at construction holds and the distance per frame can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "characters/DWJumper.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/render/Picture.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "presentation/DWParallax.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

// Dot product: with a unit axis it gives the signed distance along it, so one test body serves all
// four directions. A layer at x = -0.1 scrolling left (axis -1, 0, 0) has gone +0.1.
float Along(Vector3 v, Vector3 axis) { return v.x * axis.x + v.y * axis.y + v.z * axis.z; }

/// A background layer 4 units square (a 64-pixel picture at 16 pixels per unit) under a "Backdrop" object, a
/// level manager that holds still at the speed the test sets, and a sleeping jumper as the level's character.
struct LayerWorld {
  explicit LayerWorld(dw::ParallaxDirection direction, float runSpeed, Vector3 layerAt = {}) {
    GameObject& managers = world.scene().CreateDormantObject("Level");
    level = &managers.AddComponent<LevelManager>();
    level->Speed = runSpeed;
    GameObject& runner = world.scene().CreateDormantObject("Runner");
    jumper = &runner.AddComponent<DWJumper>();
    level->currentPlayableCharacters.emplace_back(jumper);

    backdrop = &world.scene().CreateObject("Backdrop");
    backdrop->transform().SetPosition({0.0f, 0.0f, 5.0f});
    GameObject& hills = world.scene().CreateObject("Hills", &backdrop->transform());
    hills.transform().SetPosition(layerAt);
    SpriteOptions options;
    options.pixelsPerUnit = 16.0f;
    hills.AddComponent<SpriteRenderer>().SetSprite(Sprite::FromPicture(Picture::MakeMissing("hills", 64), options));
    layer = &hills.AddComponent<DWParallax>();
    layer->ParallaxDirection = direction;
    layer->ParallaxSpeed = 6.0f;  // with a run speed of 10: 6 units per second, 0.1 per frame
  }
  ~LayerWorld() { world.scene().DestroyAll(); }

  [[nodiscard]] Vector3 Layer() const { return layer->transform().position(); }
  // Needs the clone to exist, so the tests step the world before they ask for it.
  [[nodiscard]] Vector3 Clone() const { return layer->CloneObject()->transform().position(); }

  // Declared first and so destroyed last: the raw pointers below refer to objects in its scene,
  // which owns them.
  TestWorld world;
  LevelManager* level = nullptr;
  DWJumper* jumper = nullptr;
  GameObject* backdrop = nullptr;
  DWParallax* layer = nullptr;
};

// With a run speed of 0 the layer stays at x = 1, and the clone stands one width further at 1 + 4
// = 5, at the same height.
TEST(ParallaxTest, TheCloneStandsOneWidthAlongTheAxisUnderTheSameParentAndDoesNotScrollOnItsOwn) {
  LayerWorld w(dw::ParallaxDirection::Left, 0.0f, {1.0f, 2.0f, 5.0f});
  w.world.Step(2);
  ASSERT_NE(w.layer->CloneObject(), nullptr);
  EXPECT_FLOAT_EQ(w.layer->Width(), 4.0f);
  EXPECT_EQ(w.layer->CloneObject()->transform().parent(), &w.backdrop->transform());
  EXPECT_EQ(w.layer->CloneObject()->GetComponent<Parallax>(), nullptr);
  // Both are drawn at their raster's size, the clone placed from where the layer is drawn (no seam, no stretch).
  const SpriteRenderer* cloneSprite = w.layer->CloneObject()->GetComponent<SpriteRenderer>();
  ASSERT_NE(cloneSprite, nullptr);
  EXPECT_EQ(cloneSprite->continues(), w.layer->GetComponent<SpriteRenderer>());
  EXPECT_TRUE(cloneSprite->drawsAtRasterSize());
  EXPECT_TRUE(w.layer->GetComponent<SpriteRenderer>()->drawsAtRasterSize());
  EXPECT_FLOAT_EQ(w.Clone().x, 5.0f);
  EXPECT_FLOAT_EQ(w.Clone().y, 2.0f);
  EXPECT_FLOAT_EQ(w.Layer().x, 1.0f);
}

TEST(ParallaxTest, EachDirectionLeapFrogsOnceItHasGoneAWidthAndKeepsItsSpeed) {
  struct Case {
    dw::ParallaxDirection direction;
    Vector3 way;
    // The side the clone stands on is positive for both directions of an axis, so it differs from
    // the way of travel for Left and Down.
    Vector3 cloneSide;
  };
  const Case cases[] = {
      {dw::ParallaxDirection::Left, {-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
      {dw::ParallaxDirection::Right, {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
      {dw::ParallaxDirection::Up, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
      {dw::ParallaxDirection::Down, {0.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    LayerWorld w(c.direction, 10.0f);
    // One frame runs before the first reading, so that the loop compares positions of a layer
    // already in motion.
    w.world.Step();
    int jumps = 0;
    float gone = Along(w.Layer(), c.way);
    for (int frame = 0; frame < 60; ++frame) {
      w.world.Step();
      const float now = Along(w.Layer(), c.way);
      const float step = now - gone;
      // A step against the way of travel can only be the leap: that frame's 0.1 of scrolling less
      // the width of 4, so -3.9. Landing just past 0 shows that the overshoot is carried over
      // instead of being reset.
      if (step < 0.0f) {
        ++jumps;
        EXPECT_NEAR(step, 0.1f - 4.0f, 1e-3f);
        EXPECT_GT(now, 0.0f);
        EXPECT_LE(now, 0.1f + 1e-3f);
      } else {
        EXPECT_NEAR(step, 0.1f, 1e-3f);
      }
      gone = now;
      const Vector3 apart = w.Clone() - w.Layer();
      EXPECT_NEAR(Along(apart, c.cloneSide), 4.0f, 1e-3f);
    }
    // 61 frames at 0.1 make 6.1 units: past the first width at 4, short of the second at 8, hence
    // exactly one leap.
    EXPECT_EQ(jumps, 1) << static_cast<int>(c.direction);
  }
}

// The offset is added once per frame while the layer is more than 10 above the character at height
// 0: 25, 21, 17, 13, 9, then it rests. Those four jumps also add 4 x 0.5 = 2 to x, which puts the
// clone at 2 + 4 = 6.
TEST(ParallaxTest, ALayerTooFarAboveTheCharacterJumpsOncePerFrameUntilItIsWithinTheLimit) {
  LayerWorld w(dw::ParallaxDirection::Left, 0.0f, {0.0f, 25.0f, 0.0f});
  w.layer->outOfBoundsDistanceFromPlayer = {0.0f, 10.0f};
  w.layer->outOfBoundsOffset = {0.5f, -4.0f};
  w.jumper->transform().SetPosition({0.0f, 0.0f, 0.0f});
  const float heights[] = {21.0f, 17.0f, 13.0f, 9.0f, 9.0f, 9.0f};
  for (float height : heights) {
    w.world.Step();
    EXPECT_FLOAT_EQ(w.Layer().y, height);
    EXPECT_FLOAT_EQ(w.Clone().y, height);
  }
  EXPECT_FLOAT_EQ(w.Layer().x, 2.0f);
  EXPECT_FLOAT_EQ(w.Clone().x, 6.0f);
}

TEST(ParallaxTest, EachSignedLimitTriggersOnlyOnItsOwnSide) {
  struct Case {
    // The sign picks the side that is watched, and 0 switches that axis off: 8 reacts to a layer
    // at 9 but not at -20, and -8 the other way round.
    Vector2 limit;
    Vector3 layerAt;
    bool jumps;
  };
  const Case cases[] = {
      {{8.0f, 0.0f}, {9.0f, 0.0f, 0.0f}, true},    {{8.0f, 0.0f}, {-20.0f, 0.0f, 0.0f}, false},
      {{-8.0f, 0.0f}, {-9.0f, 0.0f, 0.0f}, true},  {{-8.0f, 0.0f}, {20.0f, 0.0f, 0.0f}, false},
      {{0.0f, -8.0f}, {0.0f, -9.0f, 0.0f}, true},  {{0.0f, -8.0f}, {0.0f, 20.0f, 0.0f}, false},
      {{0.0f, 0.0f}, {90.0f, 90.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    LayerWorld w(dw::ParallaxDirection::Left, 0.0f, c.layerAt);
    w.layer->outOfBoundsDistanceFromPlayer = c.limit;
    w.layer->outOfBoundsOffset = {0.0f, 1000.0f};  // a jump no limit could miss
    w.world.Step();
    // The layer scrolls sideways and the run speed is 0, so a changed height can only come from
    // the jump.
    EXPECT_EQ(w.Layer().y != c.layerAt.y, c.jumps) << c.limit.x << ", " << c.limit.y;
  }
}

// The layer starts at height 25 with a limit of 10, which would make a living character's layer
// jump. Ten frames scroll it 10 x 0.1 = 1 unit to the left, well short of the width of 4, so no
// leap disturbs the reading.
TEST(ParallaxTest, ADeadCharactersLayerNeverJumpsButKeepsScrolling) {
  LayerWorld w(dw::ParallaxDirection::Left, 10.0f, {0.0f, 25.0f, 0.0f});
  w.layer->outOfBoundsDistanceFromPlayer = {0.0f, 10.0f};
  w.layer->outOfBoundsOffset = {0.0f, -4.0f};
  w.jumper->Die();
  ASSERT_TRUE(w.jumper->IsDead());
  w.world.Step();
  const float x = w.Layer().x;
  w.world.Step(10);
  EXPECT_FLOAT_EQ(w.Layer().y, 25.0f);
  EXPECT_NEAR(w.Layer().x - x, -1.0f, 1e-3f);
}

}  // namespace
}  // namespace dw::test
