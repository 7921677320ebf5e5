// Ray casts and overlap tests: the nearest hit, layer masks, triggers, rays starting inside, long rays.
#include "PhysicsTest.hpp"

namespace dw::test {
namespace {

class PhysicsQueryTest : public PhysicsTest {};

TEST_F(PhysicsQueryTest, ARayFindsTheNearestColliderOnItsMask) {
  const int ground = PhysicsLayers::LayerIndex("Ground");
  const int crowd = PhysicsLayers::LayerIndex("Crowd");
  // The boxes stand in a row along the ray, each 1 wide, so their left faces are at 2 - 0.5 = 1.5,
  // 5 - 0.5 = 4.5 and 9 - 0.5 = 8.5. The ray runs at y = 0.25, inside the half height of each.
  GameObject& near = Box("Near", {2, 0, 0}, {1, 1});
  GameObject& middle = Box("Middle", {5, 0, 0}, {1, 2});
  GameObject& far = Box("Far", {9, 0, 0}, {1, 1});
  middle.SetLayer(ground);
  far.SetLayer(crowd);
  struct Case {
    int mask;
    GameObject* expected;
    // Also the expected x of the hit point, because the ray starts at x = 0 and runs along +x.
    float distance;
  };
  // The mask that joins both layers still has to give Middle at 4.5, since Far is behind it at
  // 8.5.
  const Case cases[] = {
      {Physics2D::kAllLayers, &near, 1.5f},
      {PhysicsLayers::Mask({"Ground"}), &middle, 4.5f},
      {PhysicsLayers::Mask({"Crowd", "Ground"}), &middle, 4.5f},
      {PhysicsLayers::Mask({"Crowd"}), &far, 8.5f},
      {PhysicsLayers::Mask({"Water"}), nullptr, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected ? c.expected->name : "none");
    const RayHit hit = Physics2D::Raycast({0, 0.25f}, {1, 0}, 20.0f, c.mask);
    ASSERT_EQ(static_cast<bool>(hit), c.expected != nullptr);
    if (!hit) continue;
    EXPECT_EQ(&hit.collider->gameObject(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit.point.x, c.distance, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.25f, 1e-5f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    // The fraction is measured against the length asked for: a hit at 1.5 on a ray of 20 gives
    // 0.075.
    EXPECT_NEAR(hit.fraction, c.distance / 20.0f, 1e-5f);
    EXPECT_EQ(hit.transform, &c.expected->transform());
  }
  EXPECT_FALSE(Physics2D::Raycast({0, 0.25f}, {1, 0}, 1.0f, Physics2D::kAllLayers));  // too short
}

TEST_F(PhysicsQueryTest, RaysSeeTriggersOnlyWhenAskedTo) {
  Box("Ground", {0, -1, 0}, {4, 1});
  Box("Coin", {0, 1, 0}, {1, 1}, true);
  // Triggers are seen unless switched off, so the coin's top at y = 1.5 is met before the ground's
  // top at -0.5.
  EXPECT_EQ(Physics2D::Raycast({0, 5}, {0, -1}).collider->name(), "Coin");
  // One setting governs both kinds of query: the ray now passes through the coin, and the point
  // test at the coin's centre finds nothing.
  Physics2D::SetQueriesSeeTriggers(false);
  EXPECT_EQ(Physics2D::Raycast({0, 5}, {0, -1}).collider->name(), "Ground");
  EXPECT_EQ(Physics2D::OverlapPoint({0, 1}), nullptr);
}

TEST_F(PhysicsQueryTest, ARayStartingInsideAColliderHitsItAtOnce) {
  Box("Floor", {0, 0, 0}, {4, 1});
  Box("Basement", {0, -3, 0}, {4, 1});
  // A runner sunk a little into the floor still finds it right below its feet.
  RayHit hit = Physics2D::Raycast({0, 0.49f}, {0, -1}, 50.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "Floor");
  // A ray that starts inside has no surface crossing to report, so it gives distance 0, its own
  // origin as the point, and the reverse of its direction as the normal.
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_EQ(hit.point, Vector2(0, 0.49f));
  EXPECT_EQ(hit.normal, Vector2(0, 1));
  // With this off, the collider around the origin is passed over entirely, and the next one down
  // is hit, with its top at -3 + 0.5 = -2.5.
  Physics2D::SetQueriesSeeFromInside(false);
  hit = Physics2D::Raycast({0, 0.49f}, {0, -1}, 50.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "Basement");
}

// Casts the same rays once as a row and once one by one, and demands exactly equal results, not
// close ones. It does so for the four combinations of the two query settings, with three looks at
// each.
TEST_F(PhysicsQueryTest, ARowOfRaysFindsWhatEachRayWouldFindAlone) {
  // Ground of every shape and height under the row, a pit, a coin, a piece on a layer the row does not see,
  // and a segment that scrolls between looks (the world is then shifted under the broad phase).
  GameObject& segment = Make("Segment", {0, 0, 0});
  // Tiles 1 wide at a spacing of 1.5 leave gaps of 0.5 between them. Their tops repeat at -0.5,
  // -0.8 and -1.1, so a ray starting at y = -0.9 begins inside the first two kinds and above the
  // third.
  for (int i = 0; i < 6; ++i) {
    GameObject& tile =
        Make("Tile" + std::to_string(i), {static_cast<float>(i) * 1.5f, -1.0f - 0.3f * static_cast<float>(i % 3), 0},
             &segment.transform());
    tile.AddComponent<BoxCollider2D>().SetSize({1.0f, 1.0f});
  }
  GameObject& tilted = Make("Tilted", {11, -0.5f, 0}, &segment.transform());
  tilted.transform().SetLocalRotation(30.0f);
  tilted.AddComponent<BoxCollider2D>().SetSize({2.0f, 0.5f});
  Make("Rock", {14, -1, 0}, &segment.transform()).AddComponent<CircleCollider2D>().SetRadius(0.7f);
  Make("Post", {16, -1, 0}, &segment.transform()).AddComponent<CapsuleCollider2D>().SetSize({0.6f, 2.0f});
  Box("Coin", {3, 1, 0}, {0.5f, 0.5f}, true);
  Box("Shelf", {4.5f, 0.5f, 0}, {1.0f, 0.2f}).SetLayer(PhysicsLayers::LayerIndex("Crowd"));
  const int mask = ~PhysicsLayers::Mask({"Crowd"});
  // A row from above, and one low enough to start inside some of the ground.
  std::vector<Vector2> origins;
  // Two heights with 80 columns each, from -1 to 18.75, make 160 rays.
  for (const float y : {3.0f, -0.9f})
    for (float x = -1.0f; x < 19.0f; x += 0.25f) origins.push_back({x, y});

  // Reused for every look, so a result left over from an earlier call would show up as a
  // difference from the single ray.
  std::vector<RayHit> row;
  for (const bool triggers : {true, false}) {
    for (const bool startInside : {true, false}) {
      Physics2D::SetQueriesSeeTriggers(triggers);
      Physics2D::SetQueriesSeeFromInside(startInside);
      for (int look = 0; look < 3; ++look) {
        SCOPED_TRACE(testing::Message() << "triggers " << triggers << ", start inside " << startInside << ", look "
                                        << look);
        Physics2D::RaycastEach(origins, {0, -1}, 8.0f, mask, row);
        ASSERT_EQ(row.size(), origins.size());
        int hits = 0;
        for (std::size_t i = 0; i < origins.size(); ++i) {
          const RayHit alone = Physics2D::Raycast(origins[i], {0, -1}, 8.0f, mask);
          ASSERT_EQ(static_cast<bool>(row[i]), static_cast<bool>(alone)) << "x " << origins[i].x;
          // Both missed, as the assertion above has just established, so there is no collider to
          // compare.
          if (!alone) continue;
          ++hits;
          EXPECT_EQ(row[i].collider, alone.collider) << "x " << origins[i].x;
          EXPECT_EQ(row[i].point, alone.point) << "x " << origins[i].x;
          EXPECT_EQ(row[i].normal, alone.normal) << "x " << origins[i].x;
          EXPECT_EQ(row[i].distance, alone.distance) << "x " << origins[i].x;
          EXPECT_EQ(row[i].fraction, alone.fraction) << "x " << origins[i].x;
        }
        // Guards against a comparison that passes because nearly everything missed.
        EXPECT_GT(hits, 30);
        EXPECT_LT(hits, static_cast<int>(origins.size()));  // the pits and the far end stay empty
        // The scroll carries on through all twelve looks, so the last one sees the segment at 11 *
        // -0.35 = -3.85. The coin and the shelf have no parent and stay put, which changes what
        // lies beneath them.
        segment.transform().SetPosition(segment.transform().position() + Vector3{-0.35f, 0, 0});
        Steps(1);
      }
    }
  }
}

TEST_F(PhysicsQueryTest, ALongRayFromFarAboveFindsTheSurfacePrecisely) {
  // The terrain probe: straight down from 500000 units up, over a million units.
  GameObject& hill = Box("Hill", {12.3f, 0, 0}, {4, 1});
  hill.transform().SetRotation(20.0f);
  hill.SetLayer(PhysicsLayers::LayerIndex("Ground"));
  // Near 500000 a float moves in steps of 1/32, so a hit point worked out from the origin and a
  // float distance could miss the 0.001 tolerance below.
  const RayHit hit = Physics2D::Raycast({12.3f, 500000.0f}, {0, -1}, 1000000.0f, PhysicsLayers::Mask({"Ground"}));
  ASSERT_TRUE(hit);
  // The vertical distance to a tilted face is the half height divided by the cosine: 0.5 / 0.94 =
  // 0.532.
  const float top = 0.5f / std::cos(20.0f * math::kDeg2Rad);  // above the centre of the tilted box
  EXPECT_NEAR(hit.point.y, top, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -std::sin(20.0f * math::kDeg2Rad), 1e-4f);
  EXPECT_NEAR(hit.normal.y, std::cos(20.0f * math::kDeg2Rad), 1e-4f);
}

TEST_F(PhysicsQueryTest, QueriesSeeWhatChangedThisFrame) {
  GameObject& tile = Box("Tile", {0, 0, 0}, {1, 1});
  EXPECT_TRUE(Physics2D::Raycast({0, 5}, {0, -1}));  // enabled just now, before any step
  // No step runs in this test, so each query has to pick up the pending move or resize by itself.
  // Moved to x = 3, the tile spans 2.5 to 3.5; at width 8 it spans -1 to 7 and covers x = 0 again.
  tile.transform().SetPosition({3, 0, 0});
  EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}));
  EXPECT_TRUE(Physics2D::Raycast({3, 5}, {0, -1}));
  tile.GetComponent<BoxCollider2D>()->SetSize({8, 1});
  EXPECT_TRUE(Physics2D::Raycast({0, 5}, {0, -1}));
}

TEST_F(PhysicsQueryTest, OverlapTestsFindCollidersByShape) {
  Box("Left", {-3, 0, 0}, {1, 1});
  Box("Right", {3, 0, 0}, {1, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({-3.4f, 0.4f})->name(), "Left");
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  // Right's near face is at x = 2.5. The circle reaches 1.5 + 1.1 = 2.6 and touches it, while a
  // radius of 0.9 stops at 2.4.
  EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0}, 1.1f)->name(), "Right");
  EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0}, 0.9f), nullptr);
  std::vector<Collider2D*> found;
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 3.0f, Physics2D::kAllLayers, found), 2);
  // A box turned 45 degrees reaches further along its diagonal.
  EXPECT_EQ(Physics2D::OverlapBox({1.4f, 0}, {1.6f, 1.6f}, 0.0f), nullptr);
  // Unturned, the box reaches 1.4 + 0.8 = 2.2. Turned, its corner reaches 1.4 + 0.8 * 1.414 =
  // 2.53, just past the face at 2.5.
  EXPECT_EQ(Physics2D::OverlapBox({1.4f, 0}, {1.6f, 1.6f}, 45.0f)->name(), "Right");
}

}  // namespace
}  // namespace dw::test
