// Collider shapes: world bounds from offset, scale and rotation; capsules; shape changes at run time.
#include "PhysicsTest.hpp"

namespace dw::test {
namespace {

class ColliderTest : public PhysicsTest {};

void ExpectBounds(const ColliderBounds& b, Vector2 center, Vector2 size) {
  EXPECT_NEAR(b.center.x, center.x, 1e-4f);
  EXPECT_NEAR(b.center.y, center.y, 1e-4f);
  EXPECT_NEAR(b.size().x, size.x, 1e-4f);
  EXPECT_NEAR(b.size().y, size.y, 1e-4f);
}

TEST_F(ColliderTest, BoundsFollowOffsetScaleAndRotation) {
  GameObject& parent = Make("Segment", {10, 0, 0});
  parent.transform().SetLocalScale({2, 1, 1});
  GameObject& o = Make("Crate", {1, 4, 0}, &parent.transform());  // at (12, 4)
  auto& box = o.AddComponent<BoxCollider2D>();
  box.SetSize({2, 1});
  box.SetOffset({1, 0.5f});
  ExpectBounds(box.bounds(), {14, 4.5f}, {4, 1});
  box.SetOffset({-1, 0});
  ExpectBounds(box.bounds(), {10, 4}, {4, 1});
  o.transform().SetLocalRotation(90.0f);  // the offset turns with the object, the parent's scale applies after
  ExpectBounds(box.bounds(), {12, 3}, {2, 2});

  auto& circle = Make("Ball", {0, 0, 3}).AddComponent<CircleCollider2D>();
  circle.SetRadius(0.5f);
  circle.SetOffset({0, 1});
  circle.transform().SetLocalScale({3, -1, 1});  // the radius takes the larger factor; a flip mirrors the offset
  ExpectBounds(circle.bounds(), {0, -1}, {3, 3});
  EXPECT_EQ(circle.bounds().center.z, 3.0f);
}

TEST_F(ColliderTest, CapsulesAreBoxesWithRoundEnds) {
  struct Case {
    CapsuleDirection2D direction;
    Vector2 size;
    Vector2 rayOrigin;
    Vector2 rayDirection;
    Vector2 hitPoint;
    Vector2 boundsSize;
  };
  // A ray meeting the rounded end of a capsule centred at the origin: the end discs have radius 0.5.
  const Case cases[] = {
      {CapsuleDirection2D::Vertical, {1, 3}, {-5, 1.4f}, {1, 0}, {-0.3f, 1.4f}, {1, 3}},
      {CapsuleDirection2D::Horizontal, {3, 1}, {1.4f, 5}, {0, -1}, {1.4f, 0.3f}, {3, 1}},
      {CapsuleDirection2D::Vertical, {1, 3}, {-5, 0}, {1, 0}, {-0.5f, 0}, {1, 3}},  // the straight middle
      {CapsuleDirection2D::Vertical, {2, 1}, {0, 5}, {0, -1}, {0, 1}, {2, 2}},      // shorter than wide: a disc
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.size.x << "x" << c.size.y);
    GameObject& o = Make("Rider", {0, 0, 0});
    auto& capsule = o.AddComponent<CapsuleCollider2D>();
    capsule.SetSize(c.size);
    capsule.SetDirection(c.direction);
    const RayHit hit = Physics2D::Raycast(c.rayOrigin, c.rayDirection, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, &capsule);
    EXPECT_NEAR(hit.point.x, c.hitPoint.x, 2e-3f);
    EXPECT_NEAR(hit.point.y, c.hitPoint.y, 2e-3f);
    ExpectBounds(capsule.bounds(), {0, 0}, c.boundsSize);
    o.SetActive(false);
  }
}

TEST_F(ColliderTest, AResizedColliderPushesWithItsNewSize) {
  Box("Ground", {0, 0, 0}, {10, 1});
  GameObject& runner = Box("Runner", {0, 2, 0}, {1, 1}, false, true);
  runner.GetComponent<Rigidbody2D>()->SetFreezeRotation(true);
  Steps(60);
  EXPECT_NEAR(runner.transform().position().y, 1.0f, 0.03f);
  runner.GetComponent<BoxCollider2D>()->SetSize({1, 3});  // standing up on the spot
  Steps(60);
  EXPECT_NEAR(runner.transform().position().y, 2.0f, 0.03f);
  runner.GetComponent<BoxCollider2D>()->SetOffset({0, 1});
  Steps(60);
  EXPECT_NEAR(runner.transform().position().y, 1.0f, 0.03f);
}

TEST_F(ColliderTest, AColliderOnAChildMovesWithTheBody) {
  Box("Ground", {0, 0, 0}, {10, 1});
  GameObject& runner = Make("Runner", {0, 3, 0});
  runner.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
  GameObject& feet = Make("Feet", {0, -1, 0}, &runner.transform());
  feet.AddComponent<CircleCollider2D>().SetRadius(0.5f);
  Steps(80);
  EXPECT_NEAR(runner.transform().position().y, 2.0f, 0.03f);  // the feet rest on the ground
  feet.transform().SetLocalPosition({0, -2, 0});              // longer legs
  Steps(60);
  EXPECT_NEAR(runner.transform().position().y, 3.0f, 0.03f);
}

}  // namespace
}  // namespace dw::test
