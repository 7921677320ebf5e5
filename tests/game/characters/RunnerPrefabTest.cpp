// The runner prefab from the data tree: its body, collider, model, sprite and animations, standing and running.
#include "CharacterWorld.hpp"
#include "platform/physics/CapsuleCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

TEST(RunnerPrefabTest, TheRunnerLoadsWholeAndRunsOnTheGroundWithFootsteps) {
  LogCapture logs;
  CharacterWorld w;
  w.BuildLevel();
  DWJumper* c = w.Character();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->gameObject().tag, "Player");
  EXPECT_FALSE(c->isAI());
  auto* capsule = c->GetComponent<CapsuleCollider2D>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->size(), Vector2(0.7f, 1.9f));
  ASSERT_TRUE(c->ModelContainer);
  ModelContainer& model = *c->ModelContainer;
  EXPECT_EQ(model.gameObject().name, "Model");
  EXPECT_EQ(model.character.Get(), c);
  EXPECT_EQ(model.stepsSounds.size(), 4u);
  ASSERT_TRUE(model.spriteRenderer);
  EXPECT_NE(model.spriteRenderer->sprite(), nullptr);
  EXPECT_EQ(model.spriteRenderer->sortingLayerName(), "actors");
  // The jumper drives the model's animator, whose controller knows the standard parameters.
  ASSERT_NE(c->animator(), nullptr);
  EXPECT_EQ(&c->animator()->gameObject(), &model.gameObject());
  for (const char* parameter : {"Grounded", "Jumping", "DoubleJumping", "VerticalSpeed", "Die"})
    EXPECT_TRUE(c->animator()->HasParameter(parameter)) << parameter;
  EXPECT_FALSE(logs.Contains("prefabs/characters/Runner")) << "the prefab loads without complaint";
  EXPECT_FALSE(logs.Contains("animators/characters/Runner"));

  // Standing on the floor at its column, it runs: the run clip's events play footsteps.
  w.world.StepSeconds(1.0);
  EXPECT_TRUE(c->grounded);
  EXPECT_NEAR(c->DistanceToTheGround, 0.0f, c->GroundDistanceTolerance);
  EXPECT_TRUE(c->animator()->GetBool("Grounded"));
  EXPECT_EQ(c->animator()->currentStateName(), "Run");
  EXPECT_NEAR(c->transform().position().x, CharacterWorld::kColumn, 0.01f);
  EXPECT_NE(model.previousSound, nullptr) << "footsteps played while running";

  // A jump takes the animation into the air.
  c->MainActionStart();
  w.world.StepSeconds(0.2);
  EXPECT_FALSE(c->grounded);
  EXPECT_EQ(c->animator()->currentStateName(), "Jump");
  EXPECT_GT(c->transform().position().y, 1.0f);
}

}  // namespace
}  // namespace dw::test
