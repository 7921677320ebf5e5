// Physics components configured by a prefab file, the way level segments and characters are made.
#include "PhysicsTest.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/ObjectTreeReader.hpp"
#include "platform/assets/Prefab.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

// Adds to the physics world what a prefab needs in order to name component types and layers in its
// text.
class PhysicsPrefabTest : public PhysicsTest {
 protected:
  PhysicsPrefabTest() {
    ComponentRegistry& registry = Services::Get<ComponentRegistry>();
    registry.Register<Rigidbody2D>();
    registry.Register<BoxCollider2D>();
    registry.Register<CircleCollider2D>();
    registry.Register<CapsuleCollider2D>();
    // LayerIndex answers an unknown name with a negative number, which becomes an empty optional
    // here, so it cannot pass for a real layer.
    ObjectTreeReader::SetLayerResolver([](std::string_view name) -> std::optional<int> {
      const int layer = PhysicsLayers::LayerIndex(name);
      return layer >= 0 ? std::optional<int>(layer) : std::nullopt;
    });
  }
  // The resolver is set through a static function and would outlive the fixture, so an empty one
  // replaces it after each test.
  ~PhysicsPrefabTest() override { ObjectTreeReader::SetLayerResolver({}); }
};

TEST_F(PhysicsPrefabTest, APrefabsBodyAndCollidersComeFromItsFields) {
  // Created before the prefabs are built, so that complaints logged while reading their fields are
  // captured too.
  LogCapture logs;
  const auto ground = Prefab::Build("Ground.json", Json::parse(R"({
    "name": "Ground", "layer": "Ground",
    "components": [{"type": "BoxCollider2D", "fields": {"size": [20, 1]}}]
  })"));
  const auto rider = Prefab::Build("Rider.json", Json::parse(R"({
    "name": "Rider", "transform": {"position": [0, 4]},
    "components": [
      {"type": "Rigidbody2D", "fields": {"bodyType": 0, "mass": 3, "freezeRotation": true, "gravityScale": 2}},
      {"type": "CapsuleCollider2D", "fields": {"size": [1, 2], "direction": 0, "offset": [0, 1]}},
      {"type": "CircleCollider2D", "fields": {"radius": 2, "isTrigger": true}}
    ]
  })"));
  ASSERT_TRUE(ground && rider);
  GameObject& floor = Instantiate(ground->root());
  GameObject& copy = Instantiate(rider->root());
  EXPECT_EQ(floor.layer(), PhysicsLayers::LayerIndex("Ground"));
  auto& body = *copy.GetComponent<Rigidbody2D>();
  EXPECT_EQ(body.mass(), 3.0f);
  EXPECT_TRUE(body.freezeRotation());
  EXPECT_EQ(copy.GetComponent<CapsuleCollider2D>()->size(), Vector2(1, 2));
  EXPECT_TRUE(copy.GetComponent<CircleCollider2D>()->isTrigger());

  // The circle shows that isTrigger took effect: as a solid of radius 2 it would hold the rider up
  // at 0.5 + 2 = 2.5 instead of 0.5.
  Steps(100);
  // The capsule's bottom (offset 1 above the object, half its height below) rests on the ground's top.
  EXPECT_NEAR(copy.transform().position().y, 0.5f, 0.03f);
  // The rider stands in the ray's way at x = 0, so the mask is what lets the ray through to the
  // ground.
  const RayHit hit = Physics2D::Raycast({0, 10}, {0, -1}, 20.0f, PhysicsLayers::Mask({"Ground"}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name, floor.name);
  EXPECT_FALSE(logs.Contains("Ground.json"));
  EXPECT_FALSE(logs.Contains("Rider.json"));
}

}  // namespace
}  // namespace dw::test
