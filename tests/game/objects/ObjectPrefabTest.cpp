/*
 * Instantiates the level object prefabs from the shipped data and checks that their component
 * references, animator parameters and lists are filled in. A table pairs a prefab name with a
 * check on the spawned object, and one loop runs them all. The power-up indicator is checked
 * separately, since it is loaded from its own template path. A log capture spans both parts, so a
 * message logged while loading fails the test too.
 */
#include <gtest/gtest.h>

#include "ObjectsWorld.hpp"
#include "objects/AIActionOnTouch.hpp"
#include "objects/CollectableObjectBehavior.hpp"
#include "objects/DWCoin.hpp"
#include "objects/DWKillsPlayerOnTouch.hpp"
#include "objects/Letter.hpp"
#include "objects/PowerUpEffect.hpp"
#include "objects/PowerUpObject.hpp"
#include "objects/ReachGoalOnTouch.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

TEST(ObjectPrefabs, EveryLevelObjectLoadsCleanlyWithItsPartsWired) {
  ObjectsWorld run;
  run.BuildLevel();
  // Starts after the level is built, so messages from the build itself do not count.
  LogCapture log;
  struct Case {
    const char* prefab;
    bool (*wired)(GameObject&);
  };
  const Case cases[] = {
      {"Coin",
       [](GameObject& o) {
         auto* c = o.GetComponent<DWCoin>();
         return c && c->animator && c->animator->HasParameter("Collect") && c->spriteRenderer;
       }},
      {"Letter",
       [](GameObject& o) {
         auto* c = o.GetComponent<Letter>();
         return c && c->animator->HasParameter("Collect") && c->audioClips.size() == 5;
       }},
      {"CollectiblePlacement",
       [](GameObject& o) {
         auto* c = o.GetComponent<CollectableObjectBehavior>();
         // The size is tested first, so back() is not reached on an empty list.
         return c && c->collectableObjects.size() == 6 && c->collectableObjects.back();
       }},
      {"PowerUpPickup",
       [](GameObject& o) {
         auto* c = o.GetComponent<PowerUpObject>();
         return c && c->powerUp && c->spriteRenderer;
       }},
      {"Hazard",
       [](GameObject& o) {
         auto* c = o.GetComponent<DWKillsPlayerOnTouch>();
         // The two references must name different colliders: the trigger is the one that feels the
         // touch, and the solid one starts disabled.
         return c && c->triggerCollider && c->physicCollider && c->triggerCollider.Get() != c->physicCollider.Get() &&
                c->triggerCollider->isTrigger() && !c->physicCollider->enabled();
       }},
      {"GoalLine",
       [](GameObject& o) {
         auto* c = o.GetComponent<ReachGoalOnTouch>();
         return c && c->animator && c->animator->HasParameter("ReachedGoal") && !c->audioClip.empty();
       }},
      {"AIMarker", [](GameObject& o) { return o.GetComponent<AIActionOnTouch>() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab);
    // At x = 30 the object is far from the runner's column, and no frame is stepped, so the check
    // sees the prefab as it was loaded.
    GameObject& object = run.Spawn(c.prefab, {30.0f, 1.0f, 0.0f});
    EXPECT_TRUE(c.wired(object));
  }
  const AssetRef<Prefab> follower = Resources::Load<Prefab>(PowerUpEffect::kIndicatorTemplate);
  ASSERT_TRUE(follower);
  GameObject* copy = Instantiate(follower);
  ASSERT_NE(copy, nullptr);
  auto* indicator = copy->GetComponent<PowerUpIndicator>();
  ASSERT_NE(indicator, nullptr);
  EXPECT_TRUE(indicator->spriteRenderer);
  ASSERT_TRUE(indicator->animator);
  EXPECT_TRUE(indicator->animator->HasParameter("Despawn"));
  EXPECT_TRUE(indicator->HasMessage("Destroy"));
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty log.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
}  // namespace dw::test
