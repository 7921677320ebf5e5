/*
 * Checks how prefab files become templates and how templates become objects in a scene. Each test
 * loads a prefab through Resources, from the fixtures or from files it writes to a temporary
 * folder, then inspects the template's root or the copies made by Instantiate. Whole trees are
 * compared by writing them back to JSON, which covers the fields the components list.
 * Resources::Load is static and reads from the Resources made last, so a test that makes its own
 * sends later loads to its own folder.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.hpp"
#include "TestComponents.hpp"
#include "platform/assets/ObjectTreeWriter.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(DASHWELL_TEST_FIXTURES_DIR) / "assets";

// The written form of a copy, with the root named like the source's, so whole trees compare.
Json Written(const GameObject& root, const std::string& asName) {
  Json json = ObjectTreeWriter::WritePrefab(root);
  // Instantiate names a copy "Runner(Clone)", so without this line the comparison would fail on
  // the name alone. Names of child objects are left as written and still have to match.
  json["name"] = asName;
  return json;
}

// Gives each test a world, a Resources over the fixtures and the registered test components.
// Registration happens before the test body runs, because a file names its components by type and
// an unregistered type is merely logged.
class PrefabTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestComponents(); }
  TestWorld world;
  Resources resources{kFixtures};
};

TEST_F(PrefabTest, TheTemplateHoldsTheFileAndNeverWakes) {
  AssetRef<Prefab> prefab = Resources::Load<Prefab>("Runner");
  ASSERT_TRUE(prefab);
  const GameObject& root = prefab->root();
  EXPECT_EQ(root.tag, "Player");
  EXPECT_EQ(root.layer(), 3);
  EXPECT_EQ(root.transform().localPosition(), Vector3(1, 2, 0));
  EXPECT_FLOAT_EQ(root.transform().localRotation(), 15.0f);
  const Mover& mover = *root.GetComponent<Mover>();
  EXPECT_FLOAT_EQ(mover.speed, 2.5f);
  EXPECT_EQ(mover.lives, 5);
  EXPECT_EQ(mover.mood, Mood::Angry);
  EXPECT_EQ(mover.tint, (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
  EXPECT_EQ(mover.flags.at("fast"), true);
  EXPECT_EQ(mover.script->text, "ChunkStart\r\nChunkMiddle\nChunkEnd\n");
  const GameObject& hat = mover.target->transform().gameObject();
  EXPECT_EQ(hat.name, "Hat");
  EXPECT_FALSE(hat.activeFlag());
  EXPECT_FALSE(hat.GetComponent<Marker>()->enabled());
  EXPECT_EQ(mover.buddy->id, 7);
  ASSERT_EQ(mover.route.size(), 2u);
  // A reference inside a nested record is resolved too: this one leads back to the template's own
  // root.
  EXPECT_EQ(mover.route[0].marker.Get(), &root);
  EXPECT_EQ(mover.route[1].at, Vector3(10, 1, 0));
  // Awake counts this up, so 0 shows that loading ran no such hook. The count of 0 below shows
  // that the template is not among the scene's objects.
  EXPECT_EQ(mover.awakened, 0);
  EXPECT_EQ(world.scene().objectCount(), 0u);
}

TEST_F(PrefabTest, InstantiatingTwiceGivesCopiesEqualToTheSourceAndIndependentOfIt) {
  AssetRef<Prefab> prefab = Resources::Load<Prefab>("Runner");
  ASSERT_TRUE(prefab);
  const GameObject& source = prefab->root();
  // Taken before the first copy is made, so the later comparisons also show whether copying itself
  // altered the template.
  const Json original = ObjectTreeWriter::WritePrefab(source);

  GameObject* first = Instantiate(prefab);
  GameObject* second = Instantiate(prefab);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->name, "Runner(Clone)");
  EXPECT_EQ(Written(*first, "Runner"), original);
  EXPECT_EQ(Written(*second, "Runner"), original);

  // Every reference of a copy points into that copy, nested records included.
  for (GameObject* copy : {first, second}) {
    Mover& mover = *copy->GetComponent<Mover>();
    GameObject& body = copy->transform().GetChild(0)->gameObject();
    GameObject& hat = body.transform().GetChild(0)->gameObject();
    EXPECT_EQ(mover.target.Get(), &hat);
    EXPECT_EQ(mover.buddy.Get(), body.GetComponent<Marker>());
    EXPECT_EQ(mover.route[0].marker.Get(), copy);
    EXPECT_EQ(mover.route[1].marker.Get(), &hat);
    // No step has run since Instantiate, so the active objects were woken inside that call, and
    // once each.
    EXPECT_EQ(mover.awakened, 1);
    EXPECT_EQ(body.GetComponent<Marker>()->awakened, 1);
    // The inactive hat has not woken.
    EXPECT_EQ(hat.GetComponent<Marker>()->awakened, 0);
  }

  // Changing one copy changes neither the template nor the other copy.
  first->GetComponent<Mover>()->speed = 99.0f;
  first->GetComponent<Mover>()->route.clear();
  first->transform().GetChild(0)->gameObject().GetComponent<Marker>()->id = 100;
  // The next line reaches the hat through child 0 and then its child 0, so it relies on the new
  // object not taking the body's place as first child.
  world.scene().CreateObject("Extra", &first->transform());
  Destroy(*first->transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<Marker>());
  world.Step();
  EXPECT_EQ(ObjectTreeWriter::WritePrefab(source), original);
  EXPECT_EQ(Written(*second, "Runner"), original);
  EXPECT_NE(Written(*first, "Runner"), original);

  // Destroying a copy leaves the template whole, and the template can be copied again.
  Destroy(*second);
  world.Step();
  GameObject* third = Instantiate(prefab);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(Written(*third, "Runner"), original);
}

TEST_F(PrefabTest, AnInstanceUnderAParentKeepsTheTemplatesLocalPose) {
  AssetRef<Prefab> prefab = Resources::Load<Prefab>("Runner");
  GameObject& holder = world.scene().CreateObject("Holder");
  // With the holder at (100, 0, 0), a local position of (1, 2, 0) gives (100 + 1, 0 + 2, 0) =
  // (101, 2, 0) in the world. Had the copy kept its world position instead, its local x would be 1
  // - 100 = -99.
  holder.transform().SetPosition({100, 0, 0});
  GameObject* copy = Instantiate(prefab, &holder.transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().localPosition(), Vector3(1, 2, 0));
  EXPECT_EQ(copy->transform().position(), Vector3(101, 2, 0));
}

// One bad file and what should come of it. `name` serves as the file name and as the name to load,
// `loads` tells whether a prefab results despite the fault, and `logged` is text to be found once
// in the log. For Syntax that text stops before the parser's own words.
struct BrokenCase {
  const char* name;
  const char* json;
  bool loads;
  const char* logged;
};

// Text that is not JSON, or whose root is not an object, gives no prefab. The other faults here
// cost just the part they are in: the prefab loads and can be copied.
TEST_F(PrefabTest, MalformedFilesGiveOneLineNamingTheFileAndFieldAndNeverCrash) {
  const BrokenCase cases[] = {
      {"Syntax", R"({"name": "A", )", false, "Syntax.json:1: malformed JSON: "},
      {"NotAnObject", R"([1, 2])", false, "NotAnObject.json: expected an object node, got an array"},
      {"UnknownType", R"({"name": "A", "components": [{"type": "Nope"}]})", true,
       "UnknownType.json: object 'A' components[0]: unknown component type 'Nope'"},
      {"UnknownField", R"({"name": "A", "components": [{"type": "Marker", "fields": {"idd": 3}}]})", true,
       "UnknownField.json: object 'A' Marker: unknown field 'idd'"},
      {"WrongKind", R"({"name": "A", "components": [{"type": "Mover", "fields": {"speed": "fast"}}]})", true,
       "WrongKind.json: object 'A' Mover.speed: expected a number, got a string"},
      {"Dangling", R"({"name": "A", "components": [{"type": "Mover", "fields": {"target": "Ghost/Arm"}}]})", true,
       "Dangling.json: object 'A' Mover.target: no object at path 'Ghost/Arm'"},
      {"NoSuchComponent", R"({"name": "A", "components": [{"type": "Mover", "fields": {"buddy": "."}}]})", true,
       "NoSuchComponent.json: object 'A' Mover.buddy: the object at '.' has no component of the referenced type"},
      {"BadEnum", R"({"name": "A", "components": [{"type": "Mover", "fields": {"mood": "Sleepy"}}]})", true,
       "BadEnum.json: object 'A' Mover.mood: 'Sleepy' is not one of the names"},
      {"MissingAsset", R"({"name": "A", "components": [{"type": "Mover", "fields": {"script": "NoText"}}]})", true,
       "MissingAsset.json: object 'A' Mover.script: asset 'NoText' could not be loaded"},
      {"NestedField", R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Mover",
         "fields": {"route": [{"label": "x"}, {"at": [1]}]}}]}]})",
       true, "NestedField.json: object 'A/B' Mover.route[1].at: expected 2 to 3 numbers, got 1"},
      {"BadChildren", R"({"name": "A", "children": {"name": "B"}})", true,
       "BadChildren.json: object 'A' children: expected an array, got an object"},
      {"BadTransform", R"({"name": "A", "transform": {"position": "here"}})", true,
       "BadTransform.json: object 'A' transform.position: expected an array of numbers, got a string"},
      {"SelfPlaced", R"({"name": "A", "children": [{"prefab": "SelfPlaced"}]})", true,
       "SelfPlaced.json: object 'A' prefab: prefab 'SelfPlaced' would contain itself"},
  };
  // Declared before the Resources that reads it, so the folder is removed after that object is
  // gone.
  TempFolder data;
  for (const BrokenCase& c : cases) data.Write(std::string(c.name) + ".json", c.json);
  Resources broken(data.path());
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps the count of one from picking up lines of the cases before
    // it.
    LogCapture log;
    AssetRef<Prefab> prefab = Resources::Load<Prefab>(c.name);
    EXPECT_EQ(static_cast<bool>(prefab), c.loads);
    EXPECT_EQ(log.Count(c.logged), 1) << (log.lines().empty() ? "nothing logged" : log.lines().front());
    if (prefab) {
      EXPECT_NE(Instantiate(prefab), nullptr);
    }
  }
  // Fields that were fine keep their values, the bad ones their defaults.
  const Mover* wrong = Resources::Load<Prefab>("WrongKind")->root().GetComponent<Mover>();
  EXPECT_FLOAT_EQ(wrong->speed, 1.0f);
  EXPECT_FALSE(Resources::Load<Prefab>("Dangling")->root().GetComponent<Mover>()->target);
}

TEST_F(PrefabTest, AMissingAssetIsNamedOnceHoweverManyCopiesUseIt) {
  // Fifty objects name the same missing asset, and the prefab is placed fifty times.
  std::string children;
  // A comma goes before each child but the first, since JSON allows none after the last element.
  for (int i = 0; i < 50; ++i)
    children += std::string(i ? "," : "") + R"({"name": "C)" + std::to_string(i) +
                R"(", "components": [{"type": "Mover", "fields": {"script": "NoText"}}]})";
  TempFolder data;
  data.Write("Spawned.json", R"({"name": "A", "children": [)" + children + "]}");
  Resources broken(data.path());
  // The template holds 50 objects that ask for NoText and the 50 copies hold 50 each, 2550 in all,
  // yet a single line is expected. The capture opens before the load so that it covers both
  // stages.
  LogCapture log;
  AssetRef<Prefab> prefab = Resources::Load<Prefab>("Spawned");
  ASSERT_TRUE(prefab);
  for (int i = 0; i < 50; ++i) ASSERT_NE(Instantiate(prefab), nullptr);
  EXPECT_EQ(log.Count("asset 'NoText' could not be loaded"), 1);
}

TEST_F(PrefabTest, AScenePlacesPrefabsWithItsOwnNameAndPose) {
  TempFolder data;
  data.Write("Box.json", R"({"name": "Box", "transform": {"position": [1, 1]},
    "components": [{"type": "Mover", "fields": {"target": "Lid"}}], "children": [{"name": "Lid"}]})");
  // The first placement sets its own name and position. The second sets just `active`, so its name
  // Box and its position (1, 1) come from Box.json.
  data.Write("Shelf.json", R"({"name": "Shelf", "children": [
    {"prefab": "Box", "name": "Left", "transform": {"position": [-5, 0]}},
    {"prefab": "Box", "active": false}]})");
  Resources placing(data.path());
  LogCapture log;
  AssetRef<Prefab> shelf = Resources::Load<Prefab>("Shelf");
  ASSERT_TRUE(shelf);
  // GoogleTest evaluates the streamed part just when the check fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  const Transform& root = shelf->root().transform();
  ASSERT_EQ(root.childCount(), 2u);
  const GameObject& left = root.GetChild(0)->gameObject();
  const GameObject& right = root.GetChild(1)->gameObject();
  EXPECT_EQ(left.name, "Left");
  EXPECT_EQ(left.transform().localPosition(), Vector3(-5, 0, 0));
  EXPECT_EQ(right.name, "Box");
  EXPECT_FALSE(right.activeFlag());
  EXPECT_EQ(right.transform().localPosition(), Vector3(1, 1, 0));
  // Each placed box's reference names its own lid.
  EXPECT_EQ(left.GetComponent<Mover>()->target.Get(), &left.transform().GetChild(0)->gameObject());
  EXPECT_EQ(right.GetComponent<Mover>()->target.Get(), &right.transform().GetChild(0)->gameObject());
}

}  // namespace
}  // namespace dw::test
