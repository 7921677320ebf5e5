// Bodies are drawn between their last two physics steps, and what they carry keeps its offset.
#include <gtest/gtest.h>

#include "PhysicsPoses.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

TEST(PhysicsPoses, AFallingBodyIsDrawnBetweenItsLastTwoStepsWithItsChildAlongside) {
  TestWorld world(0.03);  // frames that do not line up with the 0.02 s steps
  PhysicsWorld physics;
  world.engine().AddModule(physics);
  GameObject& runner = world.scene().CreateObject("Runner");
  runner.transform().SetPosition({0, 10, 0});
  Rigidbody2D& body = runner.AddComponent<Rigidbody2D>();
  runner.AddComponent<BoxCollider2D>();
  GameObject& hat = world.scene().CreateObject("Hat", &runner.transform());
  hat.transform().SetLocalPosition({0, 1, 0});
  GameObject& ground = world.scene().CreateObject("Ground");
  ground.transform().SetPosition({0, -50, 0});
  ground.AddComponent<Rigidbody2D>().SetBodyType(BodyKind::Static);

  world.Step(3);  // 0.09 s of game time: four steps, half a step left over
  PhysicsPoses poses;
  Vector3 drawn;
  float rotation = 0;
  ASSERT_TRUE(poses.DrawnPose(runner.transform(), drawn, rotation));
  const float simulated = runner.transform().position().y;
  const float previous = body.previousPosition().y;
  EXPECT_LT(simulated, previous) << "the body falls";
  EXPECT_NEAR(drawn.y, previous + 0.5f * (simulated - previous), 1e-4f);

  Vector3 hatDrawn;
  ASSERT_TRUE(poses.DrawnPose(hat.transform(), hatDrawn, rotation));
  EXPECT_NEAR(hatDrawn.y - drawn.y, 1.0f, 1e-4f);
  EXPECT_FALSE(poses.DrawnPose(ground.transform(), drawn, rotation)) << "static bodies are drawn where they are";
  world.engine().RemoveModule(physics);
  world.scene().DestroyAll();
}

}  // namespace
}  // namespace dw::test
