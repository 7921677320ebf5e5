// The lake's props: a bubble that carries a character and lets it go, one-way platforms, and buoys placed with
// their segment and removed when they leave play.
#include "ObjectsWorld.hpp"
#include "core/DWInputManager.hpp"
#include "objects/props/Bubble.hpp"
#include "objects/props/Buoys.hpp"
#include "objects/props/MovingWaterObject.hpp"
#include "objects/props/Platform.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw::test {
namespace {

class LakePropsTest : public ::testing::Test {
 protected:
  LakePropsTest() {
    w.BuildLevel();
    // Presses reach the runner through the input manager, as a player's do.
    w.level->gameObject().AddComponent<DWInputManager>();
    runner = w.Character();
  }
  ~LakePropsTest() override {
    // The carried list and the double-sided switch are shared by every bubble and platform.
    Bubble::characters.clear();
    Platform::doubleSided = false;
  }

  /// A bubble at `at`: a kinematic trigger with a body child, drifting `empty` alone and `carrying` with a
  /// passenger 0.9 below its centre.
  Bubble& MakeBubble(Vector3 at, Vector3 empty = {}, Vector3 carrying = {0.0f, 0.5f, 0.0f}) {
    GameObject& object = w.scene().CreateDormantObject("Bubble");
    object.tag = "Bubble";
    object.transform().SetPosition(at);
    object.AddComponent<Rigidbody2D>().SetBodyType(BodyKind::Kinematic);
    auto& trigger = object.AddComponent<CircleCollider2D>();
    trigger.SetRadius(0.7f);
    trigger.SetIsTrigger(true);
    auto& bubble = object.AddComponent<Bubble>();
    bubble.initialSpeed = empty;
    bubble.speedWithCharacter = carrying;
    bubble.maxPositionY = 20.0f;
    bubble.characterOffsetY = 0.9f;
    w.scene().CreateDormantObject("Body", &object.transform());
    w.scene().Wake(object);
    return bubble;
  }

  void ExpectFree(const DWJumper& c) {
    EXPECT_TRUE(c.rigidBody()->simulated());
    EXPECT_TRUE(c.GetComponent<Collider2D>()->enabled());
    EXPECT_FALSE(Bubble::IsCarried(c));
    EXPECT_FALSE(Platform::doubleSided);
  }

  ObjectsWorld w;
  DWJumper* runner = nullptr;
};

TEST_F(LakePropsTest, ABubbleCarriesItsPassengerItsMaxDistanceThenDropsIt) {
  ASSERT_NE(runner, nullptr);
  const float startY = runner->transform().position().y;
  Bubble& bubble = MakeBubble(w.RunnerMiddle() + Vector3{0.0f, 0.3f, 0.0f});
  w.world.Step(2);
  ASSERT_EQ(bubble.character.Get(), runner);
  EXPECT_FALSE(runner->rigidBody()->simulated());
  EXPECT_FALSE(runner->GetComponent<Collider2D>()->enabled());
  EXPECT_TRUE(Bubble::IsCarried(*runner));
  EXPECT_TRUE(Platform::doubleSided) << "every platform is solid from both sides while anyone is carried";

  // A second bubble does not take in a character that is already inside one.
  Bubble& other = MakeBubble(w.RunnerMiddle() + Vector3{0.0f, 3.0f, 0.0f});
  other.TriggerEnter(runner->gameObject());
  EXPECT_FALSE(other.character);

  // The level runs at 6 units a second: 3 units take half a second.
  w.world.StepSeconds(0.4);
  EXPECT_EQ(bubble.character.Get(), runner) << "still inside after 2.4 units";
  EXPECT_GT(runner->transform().position().y, startY + 0.15f) << "the passenger rises with its bubble";
  w.world.StepSeconds(0.2);
  EXPECT_FALSE(bubble.character) << "dropped once the run went past 3 units";
  EXPECT_TRUE(bubble.exploding);
  ExpectFree(*runner);
  w.Settle(*runner);
  EXPECT_TRUE(runner->grounded) << "it falls back to the ground";
}

TEST_F(LakePropsTest, AJumpBurstsTheBubbleAndAGroundTouchBurstsOnlyACarryingOne) {
  ASSERT_NE(runner, nullptr);
  // An empty bubble sinking into the ground does not burst.
  Bubble& empty = MakeBubble({4.0f, 2.0f, 0.0f}, {0.0f, -4.0f, 0.0f});
  w.world.StepSeconds(0.8);
  EXPECT_LT(empty.transform().position().y, 0.5f);
  EXPECT_FALSE(empty.exploding);

  Bubble& bubble = MakeBubble(w.RunnerMiddle() + Vector3{0.0f, 0.3f, 0.0f});
  w.world.Step(2);
  ASSERT_EQ(bubble.character.Get(), runner);
  w.input.PressMainAction();
  w.world.Step(3);
  EXPECT_TRUE(bubble.exploding) << "the passenger's jump bursts it";
  ExpectFree(*runner);
  EXPECT_GT(runner->rigidBody()->velocity().y, 5.0f) << "and it jumps out";
  w.input.ReleaseMainAction();
  w.Settle(*runner);

  // A carrying bubble that comes down onto the ground bursts (the burst one, beside the runner, goes first: a
  // carrying bubble touching another bursts too).
  bubble.gameObject().SetActive(false);
  empty.gameObject().SetActive(false);
  Bubble& sinking = MakeBubble(w.RunnerMiddle() + Vector3{0.0f, 0.3f, 0.0f}, {}, {0.0f, -3.0f, 0.0f});
  w.world.Step(2);
  ASSERT_EQ(sinking.character.Get(), runner);
  w.world.StepSeconds(0.5);
  EXPECT_TRUE(sinking.exploding);
  ExpectFree(*runner);
}

TEST_F(LakePropsTest, APlatformIsPassedFromBelowAndStoodOnFromAbove) {
  ASSERT_NE(runner, nullptr);
  GameObject& object = w.scene().CreateDormantObject("Platform");
  object.SetLayer(PhysicsLayers::LayerIndex("Ground"));
  object.transform().SetPosition({ObjectsWorld::kColumn, 1.85f, 0.0f});
  object.AddComponent<BoxCollider2D>().SetSize({6.0f, 0.3f});
  object.AddComponent<Platform>();
  w.scene().Wake(object);
  w.world.StepSeconds(0.2);
  const Collider2D& solid = *object.GetComponent<Collider2D>();
  EXPECT_FALSE(solid.enabled()) << "the runner stands below it";

  runner->MainActionStart();  // the full jump (apex 2.45 with the runner's numbers) goes through the platform
  float highest = 0.0f;
  for (int i = 0; i < 90; ++i) {
    w.world.Step();
    highest = std::max(highest, runner->transform().position().y);
  }
  EXPECT_GT(highest, 2.0f) << "it rose past the platform's top";
  EXPECT_TRUE(solid.enabled());
  EXPECT_NEAR(runner->transform().position().y, 2.0f, 0.05f) << "and came down onto it";
  EXPECT_TRUE(runner->grounded);
  w.world.StepSeconds(0.5);
  EXPECT_NEAR(runner->transform().position().y, 2.0f, 0.05f) << "it stays standing on it";

  Platform::doubleSided = true;
  runner->rigidBody()->SetPosition({ObjectsWorld::kColumn, 0.0f});
  w.world.Step(2);
  EXPECT_TRUE(solid.enabled()) << "double-sided, it is solid from below too";
}

TEST_F(LakePropsTest, ABuoyIsPlacedWithItsSegmentAndRemovedWhenItLeavesPlay) {
  // The buoy template: a "Buoy" with a touch box that the spawner switches on.
  auto entry = std::make_shared<AssetEntry<Prefab>>();
  entry->name = "TestBuoy";
  entry->value = Prefab::Build("TestBuoy.json", Json::parse(R"({"name": "TestBuoy", "tag": "Buoy", "components": [
      {"type": "Rigidbody2D", "fields": {"bodyType": 1}},
      {"type": "BoxCollider2D", "enabled": false, "fields": {"isTrigger": true, "size": [1, 1]}}]})"));
  ASSERT_TRUE(entry->value);

  GameObject& segment = w.scene().CreateDormantObject("Segment");
  GameObject& spot = w.scene().CreateDormantObject("Spot", &segment.transform());
  spot.transform().SetPosition({3.0f, 1.5f, 0.0f});
  GameObject& spawnerObject = w.scene().CreateDormantObject("Spawner", &segment.transform());
  auto& spawner = spawnerObject.AddComponent<SpawnBuoy>();
  spawner.Buoy = AssetRef<Prefab>(entry);
  spawner.BuoyPositon = Ref<GameObject>(spot);
  w.scene().Wake(segment);
  w.world.Step();

  Transform* copy = spawnerObject.transform().Find(SpawnBuoy::kCopyName);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->position(), Vector3(3.0f, 1.5f, 0.0f));
  EXPECT_TRUE(copy->gameObject().GetComponent<BoxCollider2D>()->enabled());
  spawnerObject.SetActive(false);
  spawnerObject.SetActive(true);
  w.world.Step();
  int copies = 0;
  for (Transform* child : spawnerObject.transform().children()) copies += child->gameObject().destroying() ? 0 : 1;
  EXPECT_EQ(copies, 1) << "a segment shown again has one buoy, made anew";

  // A kill zone removes what is tagged "Buoy" and nothing else.
  GameObject& zone = w.scene().CreateDormantObject("KillZone");
  zone.transform().SetPosition({20.0f, 1.5f, 0.0f});
  auto& box = zone.AddComponent<BoxCollider2D>();
  box.SetSize({2.0f, 2.0f});
  box.SetIsTrigger(true);
  zone.AddComponent<KillBuoy>();
  w.scene().Wake(zone);
  Transform* buoy = spawnerObject.transform().Find(SpawnBuoy::kCopyName);
  ASSERT_NE(buoy, nullptr);
  Ref<GameObject> held(buoy->gameObject());
  buoy->SetPosition({20.0f, 1.5f, 0.0f});
  Bubble& bystander = MakeBubble({20.0f, 1.5f, 0.0f});
  w.world.Step(2);
  EXPECT_FALSE(held) << "the buoy is gone";
  EXPECT_FALSE(bystander.gameObject().destroying());
}

TEST_F(LakePropsTest, AnObjectRisesToTheSurfaceAndStartsFromTheBottomAgain) {
  GameObject& segment = w.scene().CreateDormantObject("Segment");
  GameObject& log = w.scene().CreateDormantObject("Log", &segment.transform());
  log.transform().SetLocalPosition({0.0f, -3.0f, 0.0f});
  auto& rising = log.AddComponent<MovingWaterObject>();
  rising.speed = {0.0f, 2.0f, 0.0f};
  w.scene().Wake(segment);
  w.world.StepSeconds(1.0);
  EXPECT_NEAR(log.transform().localPosition().y, -1.0f, 0.05f);
  w.world.StepSeconds(1.0);
  EXPECT_LE(log.transform().localPosition().y, 0.0f);
  EXPECT_GT(log.transform().localPosition().y, -0.05f) << "it stays at the surface";
  segment.SetActive(false);
  EXPECT_FLOAT_EQ(log.transform().localPosition().y, -3.0f);
}

}  // namespace
}  // namespace dw::test
