// The festival runner: crowd surfing on and off the "Crowd" layer, the umbrellas that carry it until it jumps
// off or is let go, and the tower of collected hats on its head.
#include "CharacterWorld.hpp"
#include "characters/festival/HatsHandler.hpp"
#include "characters/festival/OrvaneJumperController.hpp"
#include "characters/festival/Umbrella.hpp"
#include "objects/Hat.hpp"
#include "platform/physics/CapsuleCollider2D.hpp"
#include "platform/render/AnimatorController.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw::test {
namespace {

// The crowd's own animation and the runner's: surfing while on the crowd, back to running when it leaves it.
const char* const kRunnerAnimations = R"({
  "parameters": [{"name": "Grounded", "type": "bool", "default": true}, {"name": "EnterCrowd", "type": "trigger"},
                 {"name": "ExitCrowd", "type": "trigger"}, {"name": "EnterBubble", "type": "trigger"},
                 {"name": "ExitBubble", "type": "trigger"}],
  "clips": {"Run": {"length": 1, "loop": true}, "Surf": {"length": 1, "loop": true},
            "Air": {"length": 1, "loop": true}, "Hang": {"length": 1, "loop": true}},
  "states": [{"name": "Run", "clip": "Run"}, {"name": "Surf", "clip": "Surf"}, {"name": "Air", "clip": "Air"},
             {"name": "Hang", "clip": "Hang"}],
  "defaultState": "Run",
  "transitions": [
    {"from": "any", "to": "Hang", "conditions": [{"parameter": "EnterBubble", "mode": "if"}]},
    {"from": "Hang", "to": "Air", "conditions": [{"parameter": "ExitBubble", "mode": "if"}]},
    {"from": "Surf", "to": "Run", "conditions": [{"parameter": "ExitCrowd", "mode": "if"}]},
    {"from": "Run", "to": "Surf", "conditions": [{"parameter": "EnterCrowd", "mode": "if"}]},
    {"from": "Run", "to": "Air", "conditions": [{"parameter": "Grounded", "mode": "ifNot"}]},
    {"from": "Surf", "to": "Air", "conditions": [{"parameter": "Grounded", "mode": "ifNot"}]},
    {"from": "Air", "to": "Run", "conditions": [{"parameter": "Grounded", "mode": "if"}]}
  ]
})";

constexpr float kHatSpacing = 0.3f;

/// A level with the festival runner made in code (the runner's body, two jumps, a model with the animations
/// above, a head and a hat tower following it) on a floor at y = 0, and a crowd to put under it.
class FestivalTest : public ::testing::Test {
 protected:
  FestivalTest() {
    GameObject& holder = w.scene().CreateDormantObject("Templates");
    holder.SetActive(false);
    GameObject& runner = w.scene().CreateDormantObject("FestivalRunner", &holder.transform());
    runner.tag = "Player";
    auto& body = runner.AddComponent<Rigidbody2D>();
    body.SetFreezeRotation(true);
    body.SetGravityScale(3.0f);
    auto& capsule = runner.AddComponent<CapsuleCollider2D>();
    capsule.SetSize({0.7f, 1.9f});
    capsule.SetOffset({0.0f, 0.95f});
    capsule.SetFriction(0.0f);
    auto& controller = runner.AddComponent<OrvaneJumperController>();
    controller.JumpForce = 12.0f;
    GameObject& model = w.scene().CreateDormantObject("Model", &runner.transform());
    model.AddComponent<SpriteRenderer>();
    model.AddComponent<Animator>().SetController(
        AnimatorController::FromJson(Json::parse(kRunnerAnimations), "FestivalRunner", {}));
    GameObject& head = w.scene().CreateDormantObject("Head", &runner.transform());
    head.transform().SetLocalPosition({0.0f, 1.95f, 0.0f});
    GameObject& hats = w.scene().CreateDormantObject("Hats", &runner.transform());
    hats.transform().SetLocalPosition({0.0f, 1.95f, 0.0f});
    auto& handler = hats.AddComponent<HatsHandler>();
    handler.baseHat = Ref<GameObject>(head);
    handler.minDitanceBetweenHats = kHatSpacing;
    handler.hatTemplate = HatTemplate();
    w.scene().Wake(holder);
    w.BuildLevel({}, &runner);
    r = dynamic_cast<OrvaneJumperController*>(w.Character());
    if (r) w.Settle(*r);
  }

  /// A hat of the tower: a body without colliders (it touches nothing), under gravity.
  static AssetRef<Prefab> HatTemplate() {
    auto entry = std::make_shared<AssetEntry<Prefab>>();
    entry->name = "StackedHat";
    entry->value = Prefab::Build("StackedHat", Json::parse(R"({"name": "StackedHat", "components": [
        {"type": "Rigidbody2D", "fields": {"gravityScale": 1, "freezeRotation": true}}]})"));
    return AssetRef<Prefab>(entry);
  }

  /// A raised crowd from x0 to x1 with its top at `top`: solid ground to stand on, and a trigger on the "Crowd"
  /// layer that the runner's crowd test looks for.
  GameObject& AddCrowd(float x0, float x1, float top) {
    GameObject& crowd = w.AddGround(x0, x1, top);
    crowd.name = "Crowd";
    GameObject& people = w.scene().CreateObject("People", &crowd.transform());
    people.SetLayer(PhysicsLayers::LayerIndex("Crowd"));
    auto& mark = people.AddComponent<BoxCollider2D>();
    mark.SetSize({x1 - x0, 1.0f});
    mark.SetIsTrigger(true);
    return crowd;
  }

  /// The main action, pressed for `frames` frames through the input layer, then released.
  void Jump(int frames = 1) {
    w.input.PressMainAction();
    w.world.Step(frames);
    w.input.ReleaseMainAction();
  }

  /// An umbrella with a trigger box at `at`, carrying at its default numbers.
  Umbrella& AddUmbrella(Vector2 at) {
    GameObject& segment = w.scene().CreateObject("Segment");
    GameObject& object = w.scene().CreateDormantObject("Umbrella", &segment.transform());
    object.transform().SetPosition(Vector3(at));
    auto& box = object.AddComponent<BoxCollider2D>();
    box.SetSize({1.0f, 0.6f});
    box.SetIsTrigger(true);
    auto& umbrella = object.AddComponent<Umbrella>();
    umbrella.speedWithCharacter = {0.0f, 2.0f, 0.0f};
    umbrella.characterOffsetY = 2.45f;
    w.scene().Wake(object);
    return umbrella;
  }

  [[nodiscard]] std::string State() const { return r->GetComponentInChildren<Animator>()->currentStateName(); }

  CharacterWorld w;
  OrvaneJumperController* r = nullptr;
};

TEST_F(FestivalTest, LandingOnTheCrowdSurfsItAndLeavingItRunsAgain) {
  ASSERT_NE(r, nullptr);
  ASSERT_TRUE(r->grounded);
  EXPECT_FALSE(r->groundToCrowd) << "the festival ground is not the crowd";
  EXPECT_EQ(r->DistanceToTheGround, r->DistanceToTheGround) << "the ground distance stays a number";
  EXPECT_GE(r->DistanceToTheGround, 0.0f) << "off the crowd the ordinary ground test's distance stands";

  // The crowd moves in under the runner, a step up: it lands on it and surfs.
  GameObject& crowd = AddCrowd(CharacterWorld::kColumn - 3.0f, CharacterWorld::kColumn + 3.0f, 0.6f);
  r->rigidBody()->SetPosition({CharacterWorld::kColumn, 1.5f});
  w.world.StepSeconds(0.8);
  EXPECT_TRUE(r->isGroundToCrowd);
  EXPECT_TRUE(r->groundToCrowd);
  EXPECT_EQ(State(), "Surf");
  EXPECT_EQ(r->groundObject.Get()->name, "People");
  const Transform& tower = r->hatsHandler.Get()->transform();
  EXPECT_LT((tower.localPosition() - r->hatsWhileSurfing).Magnitude(), 1e-5f)
      << "the hat tower goes onto the lying figure's head";

  // A jump off the crowd forgets it without "ExitCrowd"; landing on it again surfs again.
  Jump();
  EXPECT_FALSE(r->groundToCrowd);
  EXPECT_NEAR(tower.localPosition().y, 1.95f, 1e-5f) << "and back onto the standing one for the jump";
  w.world.StepSeconds(0.2);
  EXPECT_EQ(State(), "Air");
  w.world.StepSeconds(1.2);
  EXPECT_TRUE(r->groundToCrowd);
  EXPECT_EQ(State(), "Surf") << "a stray ExitCrowd from the jump would have ended the surf on landing";

  // The crowd passes (it is moved away): the runner drops to the ground and runs again.
  crowd.transform().SetPosition({CharacterWorld::kColumn + 20.0f, 0.1f, 0.0f});
  w.world.StepSeconds(0.8);
  EXPECT_TRUE(r->grounded);
  EXPECT_FALSE(r->isGroundToCrowd);
  EXPECT_FALSE(r->groundToCrowd);
  EXPECT_EQ(State(), "Run");
}

TEST_F(FestivalTest, AJumpEndsTheUmbrellaRideWithEveryJumpLeft) {
  ASSERT_NE(r, nullptr);
  Umbrella& umbrella = AddUmbrella({CharacterWorld::kColumn, 3.4f});
  Jump();
  for (int frame = 0; frame < 60 && !umbrella.playerAttach; ++frame) w.world.Step();
  ASSERT_TRUE(umbrella.playerAttach) << "the runner jumps into the umbrella over its head and hangs from it";
  EXPECT_TRUE(r->hanging());
  EXPECT_FALSE(r->rigidBody()->simulated());
  EXPECT_FALSE(umbrella.GetComponent<BoxCollider2D>()->enabled());
  EXPECT_EQ(State(), "Hang");
  const float startY = umbrella.transform().position().y;
  w.world.Step(6);
  EXPECT_GT(umbrella.transform().position().y, startY) << "it climbs with the runner";
  EXPECT_NEAR(r->transform().position().y, umbrella.transform().position().y - umbrella.characterOffsetY, 1e-4f);
  EXPECT_NEAR(umbrella.transform().position().x, r->transform().position().x, 1e-4f);

  // The jump that reached the umbrella was given back by the grab.
  EXPECT_EQ(r->jumpsLeft, r->NumberOfJumpsAllowed);
  Jump();
  EXPECT_FALSE(umbrella.playerAttach);
  EXPECT_FALSE(r->hanging());
  EXPECT_TRUE(r->rigidBody()->simulated());
  EXPECT_EQ(r->jumpsLeft, r->NumberOfJumpsAllowed) << "the jump off goes on with full jumps";
  w.world.Step(3);
  EXPECT_GT(r->rigidBody()->velocity().y, 5.0f) << "the jump that let go pushes the runner up";
  EXPECT_EQ(State(), "Air");
  Jump();
  EXPECT_EQ(r->jumpsLeft, r->NumberOfJumpsAllowed - 1) << "an air jump is still there";
  w.world.StepSeconds(2.0);
  EXPECT_TRUE(r->grounded);
  EXPECT_FALSE(umbrella.playerAttach) << "a used umbrella does not take the runner twice";
}

TEST_F(FestivalTest, TheUmbrellaLetsGoOnceTheLevelHasRunItsDistance) {
  ASSERT_NE(r, nullptr);
  Umbrella& umbrella = AddUmbrella({CharacterWorld::kColumn, 3.4f});
  const Vector3 start = umbrella.transform().localPosition();
  Jump();
  for (int frame = 0; frame < 60 && !umbrella.playerAttach; ++frame) w.world.Step();
  ASSERT_TRUE(umbrella.playerAttach);
  float lastClimb = 1e9f, lastY = umbrella.transform().position().y, carried = 0.0f;
  int frames = 0;
  while (umbrella.playerAttach && frames < 600) {
    carried = umbrella.traveledDistance;
    w.world.Step();
    ++frames;
    const float y = umbrella.transform().position().y;
    if (umbrella.playerAttach) {
      EXPECT_LT(y - lastY, lastClimb + 1e-5f) << "the climb flattens frame by frame";
      lastClimb = y - lastY;
    }
    lastY = y;
  }
  ASSERT_FALSE(umbrella.playerAttach);
  // It let go in the first frame that began with more than maxDistance run.
  EXPECT_GT(carried, umbrella.maxDistance);
  EXPECT_LE(carried - w.level->Speed / 60.0f, umbrella.maxDistance + 1e-4f);
  EXPECT_FALSE(r->hanging());
  EXPECT_FALSE(r->grounded);
  EXPECT_EQ(r->jumpsLeft, r->NumberOfJumpsAllowed);
  w.world.StepSeconds(1.5);
  EXPECT_TRUE(r->grounded) << "dropped, the runner falls back to the ground";

  // Recycled with its segment, it is the umbrella it was.
  umbrella.gameObject().SetActive(false);
  umbrella.gameObject().SetActive(true);
  EXPECT_EQ(umbrella.transform().localPosition(), start);
  EXPECT_EQ(umbrella.speed, umbrella.speedWithCharacter);
  EXPECT_EQ(umbrella.traveledDistance, 0.0f);
  EXPECT_TRUE(umbrella.GetComponent<BoxCollider2D>()->enabled());
}

TEST_F(FestivalTest, CollectedHatsStackInOrderAndStayOnTheHeadThroughAJump) {
  ASSERT_NE(r, nullptr);
  HatsHandler& tower = *r->hatsHandler.Get();
  constexpr int kHats = 5;
  std::vector<Hat*> pickups;
  for (int i = 0; i < kHats; ++i) {
    GameObject& hat = w.scene().CreateObject("Hat");
    hat.transform().SetPosition({CharacterWorld::kColumn + 2.0f, 1.0f, 0.0f});
    hat.AddComponent<Rigidbody2D>().SetBodyType(BodyKind::Kinematic);
    auto& box = hat.AddComponent<BoxCollider2D>();
    box.SetSize({0.5f, 0.5f});
    box.SetIsTrigger(true);
    pickups.push_back(&hat.AddComponent<Hat>());
    w.world.Step();
    hat.transform().SetPosition({CharacterWorld::kColumn, 1.0f, 0.0f});
    w.world.Step(2);
  }
  for (const Hat* pickup : pickups) EXPECT_EQ(pickup->controller.Get(), r) << "each hat knows its runner";
  ASSERT_EQ(tower.count(), static_cast<std::size_t>(kHats));
  w.world.StepSeconds(1.0);

  const auto inOrder = [&](float maxGap) {
    const Vector2 head = r->transform().position().xy() + Vector2{0.0f, 1.95f};
    for (int k = 0; k < kHats; ++k) {
      const Vector2 p = tower.hats[k].Get()->position();
      EXPECT_NEAR(p.x, head.x, 0.25f) << "hat " << k << " stays over the head";
      if (k == 0) {
        EXPECT_NEAR(p.y, head.y, 0.3f) << "the bottom hat sits on the head";
        continue;
      }
      const float gap = p.y - tower.hats[k - 1].Get()->position().y;
      EXPECT_GT(gap, kHatSpacing - tower.stretchDistance - 0.02f) << "hat " << k << " is above the one under it";
      EXPECT_LT(gap, maxGap) << "hat " << k;
    }
  };
  inOrder(kHatSpacing + 0.02f);
  const float ground = r->transform().position().y;
  float highest = ground;
  Jump(12);
  for (int frame = 0; frame < 120; ++frame) {
    w.world.Step();
    highest = std::max(highest, r->transform().position().y);
    inOrder(4.0f);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(highest, ground + 1.5f) << "the runner jumped with its tower";
  w.world.StepSeconds(1.5);
  ASSERT_TRUE(r->grounded);
  inOrder(kHatSpacing + 0.02f);
}

}  // namespace
}  // namespace dw::test
