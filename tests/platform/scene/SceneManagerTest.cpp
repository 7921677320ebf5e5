/*
 * Drives scene loading one frame at a time and checks what is replaced, when, and in which order
 * components hear of it. A test asks a SceneManager for a scene, steps the world, and reads
 * progress, completion and errors from the SceneLoad it was handed. Journal components write their
 * events to one shared list, which is cleared wherever earlier events would blur the expected
 * order.
 */
#include <gtest/gtest.h>

#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/scene/SceneManager.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(DASHWELL_TEST_FIXTURES_DIR) / "scene";

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Scene files name component types as strings, so Journal has to be registered before a file
    // that uses it is loaded.
    Services::Get<ComponentRegistry>().Register<Journal>();
    Journal::Lines().clear();
  }
  // Members are built in this order and destroyed in reverse, so the world is there before the
  // manager takes its engine and goes after it.
  TestWorld world;
  Resources resources{kFixtures};
  // The place in this list is the build index: Alpha is 0 and Beta is 1. Broken, Missing and
  // Shapeless are listed so that they pass the name lookup and fail later, at their files.
  SceneManager scenes{world.engine(), BuildList({"Alpha", "Beta", "Broken", "Missing", "Shapeless"})};
};

TEST_F(SceneManagerTest, TheOldSceneGoesThenTheNewOneWakesInFileOrderAndStartsNextFrame) {
  world.scene().CreateObject("Old").AddComponent<Journal>();
  // Old has already woken by now. Clearing here leaves its Start as the first event the list below
  // expects.
  Journal::Lines().clear();
  std::shared_ptr<SceneLoad> load = scenes.LoadSceneAsync("Alpha");
  EXPECT_FALSE(load->done());
  world.Step();
  ASSERT_TRUE(load->done());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(scenes.CurrentScene().name(), "Alpha");
  EXPECT_EQ(scenes.CurrentScene().buildIndex(), 0);
  // The old scene still gets its Start in this frame and is then fully torn down before anything
  // new wakes. A parent wakes before its child, and the child before the next root. No Start of
  // the new scene may appear yet.
  EXPECT_EQ(Journal::Lines(),
            (std::vector<std::string>{"Old.Start", "Old.OnDisable", "Old.OnDestroy", "A.Awake", "A.OnEnable",
                                      "A1.Awake", "A1.OnEnable", "B.Awake", "B.OnEnable"}));
  Journal::Lines().clear();
  world.Step();
  EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"A.Start", "A1.Start", "B.Start"}));
  EXPECT_EQ(world.scene().Find("A")->GetComponent<Journal>()->note, "first");
  // The inactive object is there, asleep.
  EXPECT_EQ(world.scene().Find("Sleeper"), nullptr);
  // A, A1 and B, plus the sleeping object, which the count includes although Find passes over it.
  EXPECT_EQ(world.scene().objectCount(), 4u);
}

TEST_F(SceneManagerTest, ObjectsMarkedToSurviveMoveToTheNewScene) {
  GameObject& keeper = world.scene().CreateObject("Keeper");
  keeper.AddComponent<Journal>();
  // The child is not marked itself. It survives because its parent does.
  world.scene().CreateObject("Child", &keeper.transform());
  keeper.KeepAcrossScenes();
  Ref<GameObject> plain = world.scene().CreateObject("Plain");
  // Keeper's Start has to happen before the switch, or it would turn up in the list checked at the
  // end.
  world.Step();
  scenes.LoadSceneAsync(1);
  world.Step();
  EXPECT_EQ(scenes.CurrentScene().name(), "Beta");
  EXPECT_FALSE(plain);
  ASSERT_NE(world.scene().Find("Keeper"), nullptr);
  EXPECT_NE(world.scene().Find("Keeper/Child"), nullptr);
  EXPECT_NE(world.scene().Find("C"), nullptr);
  // The survivor keeps running without waking or starting again.
  Journal::Lines().clear();
  world.Step();
  EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"C.Start"}));
}

TEST_F(SceneManagerTest, ABigSceneLoadsOverFramesAndWaitsAtNineTenthsUntilAllowed) {
  TempFolder data;
  std::string objects;
  // Each of the 300 tiles brings one Deco child, which makes 600 objects. Only the tiles carry a
  // Journal.
  for (int i = 0; i < 300; ++i)
    objects += std::string(i ? "," : "") + R"({"name": "Tile)" + std::to_string(i) +
               R"(", "components": [{"type": "Journal"}], "children": [{"name": "Deco"}]})";
  data.Write("scenes/Big.json", R"({"objects": [)" + objects + "]}");
  // Big.json exists only in this temporary folder, so these resources have to be in place before
  // the manager is asked for it.
  Resources big(data.path());
  SceneManager manager(world.engine(), BuildList({"Big"}));
  manager.SetWorkPerFrame(100);
  world.scene().CreateObject("Loading");

  std::shared_ptr<SceneLoad> load = manager.LoadSceneAsync("Big");
  // Set before the first step, as otherwise the scene would replace the old one as soon as it was
  // built.
  load->activateWhenBuilt = false;
  float last = 0.0f;
  int frames = 0;
  // Progress stops at 0.9 when everything is built but not yet activated. The limit of 1000 frames
  // ends the loop if it never gets there.
  while (load->progress() < 0.9f && frames < 1000) {
    world.Step();
    ++frames;
    EXPECT_GE(load->progress(), last);
    last = load->progress();
  }
  EXPECT_GT(frames, 5);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  world.Step(10);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->done());
  EXPECT_NE(world.scene().Find("Loading"), nullptr);
  // The new objects are built without waking, so no Awake or OnEnable has been written while the
  // load waits.
  EXPECT_TRUE(Journal::Lines().empty());

  load->activateWhenBuilt = true;
  world.Step();
  EXPECT_TRUE(load->done());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(world.scene().name(), "Big");
  EXPECT_EQ(world.scene().objectCount(), 600u);
  EXPECT_EQ(world.scene().Find("Loading"), nullptr);
  // Awake and OnEnable from each of the 300 tiles. Their Starts would come in the next frame.
  EXPECT_EQ(Journal::Lines().size(), 600u);
}

TEST_F(SceneManagerTest, LoadsThatCannotHappenAreDoneAtOnceWithAnErrorAndKeepTheScene) {
  world.scene().CreateObject("Here");
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing. It lets one table
    // hold requests by name and by index.
    std::shared_ptr<SceneLoad> (*request)(SceneManager&);
    const char* logged;
  };
  const Case cases[] = {
      {[](SceneManager& m) { return m.LoadSceneAsync("Gamma"); }, "scene 'Gamma' is not in the build list"},
      {[](SceneManager& m) { return m.LoadSceneAsync(7); }, "there is no scene with build index 7"},
      {[](SceneManager& m) { return m.LoadSceneAsync(-1); }, "there is no scene with build index -1"},
      {[](SceneManager& m) { return m.LoadSceneAsync("Missing"); }, "scene 'Missing' has no file scenes/Missing.json"},
      {[](SceneManager& m) { return m.LoadSceneAsync("Broken"); }, "scenes/Broken.json:1: malformed JSON: "},
      {[](SceneManager& m) { return m.LoadSceneAsync("Shapeless"); }, "a scene file is {\"objects\": [...]}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    LogCapture log;
    std::shared_ptr<SceneLoad> load = c.request(scenes);
    // Gives a failed request frames in which it could still replace the scene. "Here" must be
    // found afterwards.
    world.Step(2);
    EXPECT_TRUE(load->done());
    EXPECT_FALSE(load->error().empty());
    // A failed load is done but stays at 0, so done() alone does not mean that the scene was
    // opened.
    EXPECT_FLOAT_EQ(load->progress(), 0.0f);
    EXPECT_EQ(log.Count(c.logged), 1) << (log.lines().empty() ? "nothing logged" : log.lines().front());
    EXPECT_NE(world.scene().Find("Here"), nullptr);
  }
}

TEST_F(SceneManagerTest, QueuedLoadsActivateInTurn) {
  std::shared_ptr<SceneLoad> first = scenes.LoadSceneAsync("Alpha");
  std::shared_ptr<SceneLoad> second = scenes.LoadSceneAsync("Beta");
  // Both loads were asked for in the same frame, yet one step activates only the first.
  world.Step();
  EXPECT_TRUE(first->done());
  EXPECT_FALSE(second->done());
  EXPECT_EQ(world.scene().name(), "Alpha");
  world.Step();
  EXPECT_TRUE(second->done());
  EXPECT_EQ(world.scene().name(), "Beta");
}

TEST_F(SceneManagerTest, LoadingImmediatelyReplacesTheSceneBeforeTheNextFrame) {
  ASSERT_TRUE(scenes.LoadSceneImmediately("Beta"));
  EXPECT_EQ(world.scene().name(), "Beta");
  // Waking happens inside the call, with no step in between. C.Start is absent because it waits
  // for a frame.
  EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
  LogCapture log;
  EXPECT_FALSE(scenes.LoadSceneImmediately("Gamma"));
  EXPECT_EQ(world.scene().name(), "Beta");
}

}  // namespace
}  // namespace dw::test
