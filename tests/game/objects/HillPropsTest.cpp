// The props of sloped levels: objects shown by chance each time their segment is re-used, groups that re-draw
// their members, and stickers that find the terrain and stay on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generation/GenerationComponents.hpp"
#include "objects/ActivationProbability.hpp"
#include "objects/ObjectComponents.hpp"
#include "objects/StickToHill.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/FollowTarget.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/physics/LayerTable.hpp"
#include "support/LevelTestWorld.hpp"

namespace dw::test {
namespace {

class HillPropsTest : public ::testing::Test {
 protected:
  HillPropsTest() {
    RegisterObjectComponents();
    RegisterGenerationComponents();
  }
  /// A segment root with `count` hazards, each shown at `chance` percent.
  GameObject& Segment(int count, float chance) {
    GameObject& root = w.scene().CreateObject("Mountain_Segment");
    for (int i = 0; i < count; ++i) {
      GameObject& rock = w.scene().CreateObject("Rock" + std::to_string(i), &root.transform());
      rock.AddComponent<ActivationProbability>().chance = chance;
    }
    return root;
  }
  static std::string Shown(const GameObject& root) {
    std::string pattern;
    for (const Transform* child : root.transform().children()) pattern += child->gameObject().activeFlag() ? '1' : '0';
    return pattern;
  }

  LevelTestWorld w;
};

TEST_F(HillPropsTest, AReusedSegmentShowsDifferentObjectsFromOneSpawnToTheNextUnderAFixedSeed) {
  auto spawns = [&](uint64_t seed) {
    Engine::Get().random().Seed(seed);
    GameObject& root = Segment(10, 50.0f);
    std::vector<std::string> patterns;
    for (int spawn = 0; spawn < 3; ++spawn) {
      ReactivateOnSpawn::ReactivateAll(root);  // what the spawner does each time it gives the segment out
      patterns.push_back(Shown(root));
    }
    return patterns;
  };
  const std::vector<std::string> first = spawns(7);
  EXPECT_NE(first[0], first[1]);
  EXPECT_NE(first[1], first[2]);
  EXPECT_EQ(spawns(7), first) << "the same seed replays the same segments";
}

TEST_F(HillPropsTest, AtChance100AnObjectIsAlwaysShownAndAtChance0NeverShown) {
  struct Case {
    float chance;
    char expected;
  };
  for (const Case& c : {Case{100.0f, '1'}, Case{0.0f, '0'}}) {
    SCOPED_TRACE(c.chance);
    GameObject& root = Segment(20, c.chance);
    for (int spawn = 0; spawn < 25; ++spawn) {
      ReactivateOnSpawn::ReactivateAll(root);
      EXPECT_EQ(Shown(root), std::string(20, c.expected));
    }
  }
  // A cleared ShouldReactivate leaves the object as it is.
  GameObject& kept = Segment(1, 100.0f);
  GameObject& rock = kept.transform().children().front()->gameObject();
  rock.SetActive(false);
  rock.GetComponent<ActivationProbability>()->ShouldReactivate = false;
  ReactivateOnSpawn::ReactivateAll(kept);
  EXPECT_FALSE(rock.activeFlag());
}

/// Counts the calls it gets.
class CountedReactivation : public ReactivateOnSpawn {
 public:
  DASHWELL_COMPONENT(CountedReactivation)
  void Reactivate() override { ++calls; }
  int calls = 0;
};

TEST_F(HillPropsTest, AGroupReactivatesEachMemberOnceAndNeverItself) {
  GameObject& group = w.scene().CreateObject("Trees");
  auto& first = group.AddComponent<CountedReactivation>();
  GameObject& child = w.scene().CreateObject("Tree", &group.transform());
  auto& second = child.AddComponent<CountedReactivation>();
  GameObject& hidden = w.scene().CreateObject("HiddenTree", &group.transform());
  auto& third = hidden.AddComponent<CountedReactivation>();
  hidden.SetActive(false);
  auto& children = group.AddComponent<ReactivateChildren>();
  children.Awake();
  ASSERT_EQ(children.reactivations.size(), 4u);  // the three members and itself
  children.Reactivate();
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(second.calls, 1);
  EXPECT_EQ(third.calls, 1);
  children.ShouldReactivate = false;
  children.Reactivate();
  EXPECT_EQ(first.calls + second.calls + third.calls, 3);
}

TEST_F(HillPropsTest, AStickerWaitsForTerrainThenStandsOnItTurnedAndMovesWithIt) {
  GameObject& sign = w.scene().CreateObject("Sign");
  sign.transform().SetPosition({2.0f, 8.0f, 0.0f});
  auto& sticker = sign.AddComponent<StickToHill>();
  w.world.Step(3);
  EXPECT_FALSE(sticker._stuck) << "no terrain yet";
  EXPECT_EQ(sign.transform().position().y, 8.0f);

  GameObject& hill = w.scene().CreateObject("Hill");
  hill.SetLayer(PhysicsLayers::LayerIndex("Ground"));
  hill.AddComponent<EdgeCollider2D>().SetPoints({{-10.0f, 0.0f}, {10.0f, 20.0f}});  // 45 degrees up
  w.world.Step();
  ASSERT_TRUE(sticker._stuck);
  EXPECT_NEAR(sign.transform().position().y, 12.0f, 1e-3f);
  EXPECT_NEAR(sign.transform().rotation(), 45.0f, 1e-2f);
  hill.transform().SetPosition({-3.0f, -1.0f, 0.0f});
  w.world.Step();
  EXPECT_NEAR(sign.transform().position().x, -1.0f, 1e-4f);
  EXPECT_NEAR(sign.transform().position().y, 11.0f, 1e-3f);

  // The game's sticker lifts itself by a height drawn at each enabling and turns only when asked.
  GameObject& flag = w.scene().CreateObject("Flag");
  flag.transform().SetPosition({0.0f, 30.0f, 0.0f});
  auto& lifted = flag.AddComponent<DWStickToHill>();
  lifted.minMaxOffset = {0.5f, 1.5f};
  flag.SetActive(false);
  flag.SetActive(true);
  w.world.Step();
  ASSERT_TRUE(lifted._stuck);
  EXPECT_GE(lifted.yOffset, 0.5f);
  EXPECT_LE(lifted.yOffset, 1.5f);
  EXPECT_NEAR(flag.transform().position().y, 12.0f + lifted.yOffset,
              1e-3f);  // the moved hill is 13 high at x = 0 local, 12 in the world
  EXPECT_EQ(flag.transform().rotation(), 0.0f);
}

}  // namespace
}  // namespace dw::test
