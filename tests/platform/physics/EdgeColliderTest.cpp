// Ground lines: rays from far above find the surface and the normal of the piece under them, bodies roll along
// the line over its joints and rest on it from above, and a line that cannot be built is left out with a log.
#include "PhysicsTest.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

class EdgeColliderTest : public PhysicsTest {
 protected:
  EdgeCollider2D& Line(Vector3 at, std::vector<Vector2> points) {
    GameObject& o = Make("Hill", at);
    o.SetLayer(PhysicsLayers::LayerIndex("Ground"));
    auto& edge = o.AddComponent<EdgeCollider2D>();
    edge.SetPoints(std::move(points));
    return edge;
  }
};

TEST_F(EdgeColliderTest, ARayFromFarAboveFindsTheLineAndThePieceItCrosses) {
  // Flat, then a 45-degree rise, then flat again, placed 10 units to the right.
  Line({10, 0, 0}, {{0, 0}, {4, 0}, {8, 4}, {12, 4}});
  struct Case {
    float x, y, normalX;
  };
  const Case cases[] = {{11, 0, 0}, {16, 2, -0.70711f}, {17.5f, 3.5f, -0.70711f}, {21, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const RayHit hit = Physics2D::Raycast({c.x, 500000.0f}, {0, -1}, 1000000.0f, PhysicsLayers::Mask({"Ground"}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.point.y, c.y, 1e-3f);
    EXPECT_NEAR(hit.normal.x, c.normalX, 1e-4f);
    EXPECT_GT(hit.normal.y, 0.5f);
  }
  EXPECT_FALSE(Physics2D::Raycast({23, 500000.0f}, {0, -1}, 1000000.0f));  // past its end
}

TEST_F(EdgeColliderTest, ABallRestsOnItFromAboveAndRollsDownItsSlope) {
  Line({0, 0, 0}, {{-10, 5}, {0, 0}, {10, 0}});
  GameObject& ball = Make("Ball", {-8, 6.2f, 0});
  ball.AddComponent<Rigidbody2D>();
  ball.AddComponent<CircleCollider2D>().SetRadius(0.5f);
  Steps(150);
  const Vector3 at = ball.transform().position();
  // Down the slope and over the joint onto the flat, on top of the line the whole way.
  EXPECT_GT(at.x, 0.0f);
  EXPECT_NEAR(at.y, 0.5f, 0.05f);
}

TEST_F(EdgeColliderTest, ALineThatDoesNotGoRightIsLeftOutAndSaysSo) {
  LogCapture log;
  Line({0, 0, 0}, {{0, 0}, {0, 3}});
  Steps(1);
  EXPECT_FALSE(Physics2D::Raycast({0, 10}, {0, -1}, 50.0f));
  EXPECT_TRUE(log.Contains("ground line of 'Hill'"));
  EXPECT_FALSE(EdgeCollider2D::IsGroundLine({{0, 0}}));
  EXPECT_TRUE(EdgeCollider2D::IsGroundLine({{0, 0}, {1, -2}}));
}

}  // namespace
}  // namespace dw::test
