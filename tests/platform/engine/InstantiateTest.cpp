// Instantiate, handles and the managers' Instance rule.
#include <gtest/gtest.h>

#include <optional>

#include "Probe.hpp"
#include "platform/engine/Instance.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

/// Holds a handle to another object, as a pickup holds its visual child.
class Holder final : public Behaviour {
 public:
  DASHWELL_COMPONENT(Holder)
  Ref<GameObject> target;
  Ref<Probe> probe;
  int setting = 0;
  // Shows the copying step both handles so that they can be redirected. The plain setting is not
  // shown here, yet a copy is expected to carry it too.
  void VisitRefs(RefVisitor& v) override {
    v(target);
    v(probe);
  }
};

// Builds Coin with two children, Visual and Ext. Coin's holder points inside the tree and Ext's
// holder points outside it, so the copy has to redirect the first and leave the second alone.
TEST(Instantiate, CopiesTheTreeWithComponentsAndPointsInnerHandlesAtTheCopy) {
  TestWorld world;
  Scene& scene = world.scene();
  GameObject& outside = scene.CreateObject("Outside");
  GameObject& prefab = scene.CreateObject("Coin");
  prefab.tag = "Pickup";
  prefab.SetLayer(11);
  prefab.transform().SetPosition({3, 4, 0});
  GameObject& visual = scene.CreateObject("Visual", &prefab.transform());
  // Coin stands at (3, 4, 0), so Visual is at (3, 5, 0) in the world, and its copy must be there
  // too.
  visual.transform().SetLocalPosition({0, 1, 0});
  Probe& visualProbe = visual.AddComponent<Probe>();
  Holder& holder = prefab.AddComponent<Holder>();
  holder.target = &visual;
  holder.probe = &visualProbe;
  holder.setting = 7;
  Holder& external = scene.CreateObject("Ext", &prefab.transform()).AddComponent<Holder>();
  external.target = &outside;

  GameObject& copy = scene.Instantiate(prefab);
  EXPECT_EQ(copy.name, "Coin(Clone)");
  EXPECT_EQ(copy.tag, "Pickup");
  EXPECT_EQ(copy.layer(), 11);
  EXPECT_EQ(copy.transform().position(), (Vector3{3, 4, 0}));
  // Children keep their order in the copy: index 0 is Visual and index 1 is Ext.
  ASSERT_EQ(copy.transform().childCount(), 2u);
  GameObject& copiedVisual = copy.transform().GetChild(0)->gameObject();
  EXPECT_EQ(copiedVisual.name, "Visual");
  EXPECT_EQ(copiedVisual.transform().position(), (Vector3{3, 5, 0}));

  Holder* copiedHolder = copy.GetComponent<Holder>();
  ASSERT_NE(copiedHolder, nullptr);
  EXPECT_EQ(copiedHolder->setting, 7);
  EXPECT_EQ(copiedHolder->target.Get(), &copiedVisual);
  EXPECT_EQ(copiedHolder->probe.Get(), copiedVisual.GetComponent<Probe>());
  EXPECT_EQ(copy.transform().GetChild(1)->gameObject().GetComponent<Holder>()->target.Get(), &outside)
      << "handles to objects outside the copied tree stay as they were";

  // Changing the copy afterwards must leave the original's setting at 7 and its child at (0, 1,
  // 0), which shows that the two share no state.
  copiedHolder->setting = 1;
  copiedVisual.transform().SetLocalPosition({5, 5, 0});
  EXPECT_EQ(holder.setting, 7);
  EXPECT_EQ(visual.transform().localPosition(), (Vector3{0, 1, 0}));
}

TEST(Instantiate, UnderAParentKeepsLocalPoseAndInactiveOriginalsGiveSleepingCopies) {
  std::vector<std::string> journal;
  TestWorld world;
  GameObject& parent = world.scene().CreateObject("Parent");
  parent.transform().SetPosition({10, 0, 0});
  GameObject& prefab = world.scene().CreateObject("Template");
  prefab.transform().SetLocalPosition({1, 2, 0});
  prefab.AddComponent<Probe>(&journal);
  prefab.SetActive(false);
  // Adding the probe to an active object and then switching that object off has already noted
  // hooks, so the journal is emptied to leave only what the copy does.
  journal.clear();

  GameObject& copy = world.scene().Instantiate(prefab, &parent.transform());
  // The local pose (1, 2, 0) is kept under a parent at (10, 0, 0), which gives (11, 2, 0) in the
  // world.
  EXPECT_EQ(copy.transform().position(), (Vector3{11, 2, 0}));
  EXPECT_TRUE(journal.empty());
  copy.SetActive(true);
  // Awake was held back while the copy slept and runs on its first activation. The copied probe
  // writes to the same journal as the original.
  EXPECT_EQ(journal, (std::vector<std::string>{"Template(Clone).Awake", "Template(Clone).OnEnable"}));
}

TEST(Handles, ReadEmptyOnlyOnceTheDestroyTakesEffect) {
  TestWorld world;
  GameObject& a = world.scene().CreateObject("A");
  Probe& p = a.AddComponent<Probe>();
  Ref<GameObject> objectRef(&a);
  Ref<Behaviour> componentRef(&p);
  world.scene().Destroy(a);
  // Destroy only marks the object; handles go on reading it until the frame has run.
  EXPECT_EQ(objectRef.Get(), &a);
  world.Step();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  // A new object may reuse the slot; the old handle still reads empty.
  GameObject& b = world.scene().CreateObject("B");
  EXPECT_FALSE(objectRef);
  EXPECT_TRUE(Ref<GameObject>(&b));
}

// Registers itself on waking, so one on a dormant object stays unregistered. Subclasses inherit
// this Awake and register in the same way.
class Manager : public Behaviour {
 public:
  DASHWELL_COMPONENT(Manager)
  void Awake() override { RegisterInstance(*this); }
};
class SpecialManager final : public Manager {
 public:
  DASHWELL_COMPONENT(SpecialManager)
};

TEST(Instance, RegisteredThenFoundThenCreated) {
  TestWorld world;
  SpecialManager& special = world.scene().CreateObject("Special").AddComponent<SpecialManager>();
  EXPECT_EQ(&Instance<Manager>(), &special) << "a registered subclass serves the base kind";

  world.scene().Destroy(special.gameObject());
  world.Step();
  // A dormant object has not run Awake, so this manager never registered and can be found only by
  // searching the scene.
  Manager& unregistered = world.scene().CreateDormantObject("Plain").AddComponent<Manager>();
  EXPECT_EQ(&Instance<Manager>(), &unregistered) << "found by searching the scene, even asleep";

  world.scene().Destroy(unregistered.gameObject());
  world.Step();
  // With no manager registered or in the scene, Instance makes one on an object named after the
  // type. The second call must return that same one, hence a single object in the scene.
  Manager& created = Instance<Manager>();
  EXPECT_EQ(created.name(), "Manager");
  EXPECT_EQ(&Instance<Manager>(), &created);
  EXPECT_EQ(world.scene().objectCount(), 1u);
}

TEST(Instance, TheFirstLiveRegisteredOneIsFoundAgainAfterItGoesAndInAnotherWorld) {
  // The optional lets one world end before the next begins: emplace destroys the old value first
  // and then builds the new one in its place.
  std::optional<TestWorld> world(std::in_place);
  RegisterInstance(world->scene().CreateObject("Other").AddComponent<Holder>());  // registered, of another kind
  Manager& first = world->scene().CreateObject("First").AddComponent<Manager>();
  EXPECT_EQ(FindInstance<Manager>(), &first);
  Manager& second = world->scene().CreateObject("Second").AddComponent<Manager>();
  EXPECT_EQ(FindInstance<Manager>(), &first) << "registered later, found only once the first goes";
  // Both live managers are of the base kind, so a search for the subclass finds nothing, and
  // unlike Instance it creates nothing.
  EXPECT_EQ(FindInstance<SpecialManager>(), nullptr);

  world->scene().Destroy(first.gameObject());
  // Asked before the frame runs: the first manager still exists here but is already passed over.
  EXPECT_EQ(FindInstance<Manager>(), &second) << "one being destroyed is no longer the instance";
  world->Step();
  EXPECT_EQ(FindInstance<Manager>(), &second);

  // A new world has its own instances, whatever was found in the last one.
  world.emplace();
  EXPECT_EQ(FindInstance<Manager>(), nullptr);
  Manager& fresh = world->scene().CreateObject("Fresh").AddComponent<Manager>();
  EXPECT_EQ(FindInstance<Manager>(), &fresh);
}

TEST(SceneChange, PersistentObjectsMoveToTheNextSceneAndTheRestIsTornDown) {
  std::vector<std::string> journal;
  TestWorld world;
  GameObject& music = world.scene().CreateObject("Music");
  music.AddComponent<Probe>(&journal);
  music.KeepAcrossScenes();
  world.scene().CreateObject("Level").AddComponent<Probe>(&journal);
  // One frame runs first so that both probes have had their Start; a later Start from Music would
  // then mean it was restarted.
  world.Step();
  journal.clear();

  world.engine().SetScene(std::make_unique<Scene>("Next"));
  // The old scene is torn down inside SetScene, before another frame runs. Music notes nothing, as
  // it is neither disabled nor destroyed by the move.
  EXPECT_EQ(journal, (std::vector<std::string>{"Level.OnDisable", "Level.OnDestroy"}));
  ASSERT_NE(world.scene().Find("Music"), nullptr);
  journal.clear();
  world.Step();
  EXPECT_EQ(journal.back(), "Music.LateUpdate");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Music.Start"), 0) << "it keeps running, not restarted";
}

}  // namespace
}  // namespace dw::test
