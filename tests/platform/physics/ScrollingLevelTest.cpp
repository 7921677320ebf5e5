// A runner's level scrolls under a body that keeps its column: the colliders of a segment all move by the same
// step each frame (the world is shifted by it at once), while the runner, a fixed wall and a piece that moves on
// its own must stay exactly where their objects are.
#include "PhysicsTest.hpp"

namespace dw::test {
namespace {

class ScrollingLevelTest : public PhysicsTest {};

TEST_F(ScrollingLevelTest, CollidersThatScrollTogetherAndThoseThatDoNotAreAllWhereTheirObjectsAre) {
  GameObject& segment = Make("Segment", {0, 0, 0});
  std::vector<GameObject*> tiles;
  for (int i = 0; i < 12; ++i) {
    GameObject& tile = Make("Tile" + std::to_string(i), {static_cast<float>(i), -0.5f, 0}, &segment.transform());
    tile.AddComponent<BoxCollider2D>().SetSize({1, 1});
    tiles.push_back(&tile);
  }
  GameObject& runner = Box("Runner", {3, 0.5f, 0}, {0.5f, 1}, false, true);
  GameObject& wall = Box("Wall", {40, 5, 0}, {1, 1});
  GameObject& drifter = Box("Drifter", {20, 5, 0}, {1, 1});
  Steps(30);  // the runner settles on the tiles
  const Vector3 resting = runner.transform().position();
  ASSERT_NEAR(resting.y, 0.5f, 0.05f);

  for (int frame = 1; frame <= 40; ++frame) {
    segment.transform().SetPosition(segment.transform().position() + Vector3{-0.15f, 0, 0});
    drifter.transform().SetPosition(drifter.transform().position() + Vector3{0, 0.01f, 0});
    Steps(1);
    // What the queries see: each scrolled tile, the wall that stays and the piece that drifts on its own.
    for (int i : {0, 5, 11}) {
      const float x = tiles[static_cast<std::size_t>(i)]->transform().position().x;
      const RayHit hit = Physics2D::Raycast({x, -3}, {0, 1}, 10.0f);
      ASSERT_TRUE(hit) << "tile " << i << " at frame " << frame;
      EXPECT_EQ(&hit.collider->gameObject(), tiles[static_cast<std::size_t>(i)]) << "frame " << frame;
      EXPECT_NEAR(hit.point.y, -1.0f, 1e-4f);
    }
    const RayHit atWall = Physics2D::Raycast({35, 5}, {1, 0}, 10.0f);
    ASSERT_TRUE(atWall);
    EXPECT_EQ(&atWall.collider->gameObject(), &wall);
    EXPECT_NEAR(atWall.point.x, 39.5f, 1e-4f);
    const float drifterY = drifter.transform().position().y;
    const RayHit atDrifter = Physics2D::Raycast({20, drifterY - 3}, {0, 1}, 10.0f);
    ASSERT_TRUE(atDrifter);
    EXPECT_EQ(&atDrifter.collider->gameObject(), &drifter);
    EXPECT_NEAR(atDrifter.point.y, drifterY - 0.5f, 1e-4f);
  }
  // The runner kept its column and stands on the scrolled ground, neither dragged nor dropped.
  EXPECT_NEAR(runner.transform().position().x, resting.x, 1e-3f);
  EXPECT_NEAR(runner.transform().position().y, resting.y, 0.02f);
}

TEST_F(ScrollingLevelTest, AHazardRidingTheScrollMeetsAFixedTriggerWhereItReallyIs) {
  // Long enough on its way for its body to fall asleep: the shift moves a sleeping body too.
  GameObject& segment = Make("Segment", {0, 0, 0});
  for (int i = 0; i < 12; ++i)
    Make("Tile" + std::to_string(i), {static_cast<float>(i), -0.5f, 0}, &segment.transform())
        .AddComponent<BoxCollider2D>()
        .SetSize({1, 1});
  GameObject& hazard = Make("Hazard", {30, 3, 0}, &segment.transform());
  hazard.AddComponent<Rigidbody2D>().SetBodyType(BodyKind::Kinematic);
  hazard.AddComponent<BoxCollider2D>().SetIsTrigger(true);
  Box("Zone", {4, 3, 0}, {1, 1}, true);
  Log(hazard);
  Steps(2);
  int enteredAt = -1;
  for (int frame = 1; frame <= 200 && enteredAt < 0; ++frame) {
    segment.transform().SetPosition(segment.transform().position() + Vector3{-0.15f, 0, 0});
    Steps(1);
    if (!journal.empty()) enteredAt = frame;
  }
  // Their boxes touch once the hazard's middle is one unit from the zone's: 25 units of scroll.
  EXPECT_THAT(journal, ::testing::ElementsAre("Hazard.TriggerEnter(Zone)"));
  EXPECT_NEAR(enteredAt, 167, 1);
}

}  // namespace
}  // namespace dw::test
