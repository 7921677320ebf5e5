/*
 * Takes screens stored as JSON from loading to use: a copy must lay out like its twin built in
 * code, run its bound calls from pointer and keyboard, log bad bindings, and survive being written
 * and read again. BuildInCode supplies the reference and ExpectSameRectangles compares the two by
 * path. Each test makes its UiWorld first and then registers the component types, before JSON is
 * turned into objects, because the JSON names components by type. Rectangles are read only after a
 * Step, which brings the layout up to date.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ScreenFiles.hpp"
#include "UiWorld.hpp"
#include "platform/assets/ObjectTreeWriter.hpp"
#include "platform/assets/SceneFileBuilder.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UiFactory.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

const std::string kScreen = "screens/TestScreen";

/// The fixture screen as the toolkit's factory builds it in code.
GameObject& BuildInCode(Scene& scene) {
  ui::UiFactory factory(scene, ui::UiSkin::Load(DASHWELL_TEST_DATA_DIR));
  GameObject& canvas = factory.CreateCanvas("Code Screen", 0, 0.5f);
  ui::Image& panel = factory.CreatePanel(canvas.transform(), "Panel", {{0, 0}, {900, 800}});
  Transform& p = panel.transform();
  factory.CreateText(p, "Title", "Ready?", 56, {{0, 320}, {800, 90}}, ui::TextAnchor::MiddleCenter,
                     ui::FontStyle::Bold);
  factory.CreateButton(p, "Play", "Play", {{0, 180}, {420, 110}});
  factory.CreateToggle(p, "Sound", "Sound", {{0, 40}, {420, 64}}, false);
  ui::ScrollRect& list = factory.CreateScrollView(p, "List", {{0, -220}, {800, 300}});
  // The rows hang below the scroll view's content, not the list itself, so their paths run through
  // Viewport/Content. They pass an empty rectangle.
  for (const char* row : {"Row 1", "Row 2", "Row 3"}) factory.CreateText(list.content->transform(), row, row, 32, {});
  return canvas;
}

/// The elements of the screen, by path below its canvas.
const char* const kElements[] = {"Panel",
                                 "Panel/Title",
                                 "Panel/Play",
                                 "Panel/Play/Text",
                                 "Panel/Sound",
                                 "Panel/Sound/Background",
                                 "Panel/Sound/Background/Checkmark",
                                 "Panel/Sound/Label",
                                 "Panel/List",
                                 "Panel/List/Viewport",
                                 "Panel/List/Viewport/Content",
                                 "Panel/List/Viewport/Content/Row 1",
                                 "Panel/List/Viewport/Content/Row 3"};

// Both screens must have been through a Step in the same world, or their bounds are not
// comparable. A missing path ends this helper at once, but the calling test carries on, as ASSERT
// only returns from the function it stands in.
void ExpectSameRectangles(GameObject& screen, GameObject& expected) {
  for (const char* path : kElements) {
    SCOPED_TRACE(path);
    Transform* element = screen.transform().Find(path);
    Transform* model = expected.transform().Find(path);
    ASSERT_TRUE(element && model);
    const ui::Rect a = element->gameObject().GetComponent<ui::RectTransform>()->screenBounds();
    const ui::Rect b = model->gameObject().GetComponent<ui::RectTransform>()->screenBounds();
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
    EXPECT_NEAR(a.width, b.width, 0.01f);
    EXPECT_NEAR(a.height, b.height, 0.01f);
  }
}

// Gives a screen point, ready for the input module. The path must exist and carry a RectTransform,
// since neither lookup is checked. A 420 x 110 button shown at half size is 210 x 55, so its
// centre lies 105 and 27.5 in from the rectangle's corner.
Vector2 Centre(GameObject& screen, const char* path) {
  const ui::Rect r = screen.transform().Find(path)->gameObject().GetComponent<ui::RectTransform>()->screenBounds();
  return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

class ScreenFile : public ::testing::Test {
 protected:
  // A fixture member is built before the test body and destroyed after it, so the resources
  // outlast each UiWorld a test makes.
  Resources resources_{UiFixture("")};
};

TEST_F(ScreenFile, LaysOutAsTheSameScreenBuiltInCode) {
  UiWorld w({960, 540});
  RegisterScreenTypes();
  GameObject* loaded = Instantiate(Resources::Load<Prefab>(kScreen));
  ASSERT_NE(loaded, nullptr);
  GameObject& built = BuildInCode(w.scene());
  // One step lays out both screens, so they share the same screen size and frame.
  w.Step();

  ExpectSameRectangles(*loaded, built);
  // The 1920 x 1080 layout is shown at half size on a 960 x 540 screen.
  const ui::Rect panel =
      loaded->transform().Find("Panel")->gameObject().GetComponent<ui::RectTransform>()->screenBounds();
  // Fixed numbers catch an error that both screens share, which the comparison above would miss:
  // 900 x 800 units at half size are 450 x 400.
  EXPECT_NEAR(panel.width, 450.0f, 0.01f);
  EXPECT_NEAR(panel.height, 400.0f, 0.01f);
}

TEST_F(ScreenFile, BoundCallsRunOnTheCopyFromThePointerAndTheKeyboard) {
  for (const bool keyboard : {false, true}) {
    SCOPED_TRACE(keyboard ? "keyboard" : "pointer");
    // A new world and a new copy for each pass start the counts and the selection afresh, so the
    // pointer pass cannot feed the keyboard pass.
    UiWorld w({960, 540});
    RegisterScreenTypes();
    AssetRef<Prefab> prefab = Resources::Load<Prefab>(kScreen);
    GameObject* screen = Instantiate(prefab);
    ASSERT_NE(screen, nullptr);
    w.Step();
    if (keyboard) {
      w.Tap(keys::kDown);  // the first step selects the screen's first control
      w.Tap(keys::kReturn);
      w.Tap(keys::kDown);  // explicit navigation: from Play down to Sound
      w.Tap(keys::kReturn);
    } else {
      // The label is a child of the toggle, so this click also shows that a press on a child
      // reaches the control above it.
      for (const char* path : {"Panel/Play", "Panel/Sound/Label"}) {
        const Vector2 at = Centre(*screen, path);
        // Centre already returns screen points, so the input module is called directly;
        // UiWorld::Click would add half the screen size again. Press and release fall in separate
        // frames.
        w.input().PointerMoved(0, at);
        w.input().PointerButton(0, 0, true, at);
        w.Step();
        w.input().PointerButton(0, 0, false, at);
        w.Step();
      }
    }
    const auto* actions = screen->GetComponent<ScreenActions>();
    // Exactly one, so a press and its release together run the bound call once.
    EXPECT_EQ(actions->plays, 1);
    EXPECT_EQ(actions->soundToggles, 1);
    EXPECT_TRUE(screen->transform().Find("Panel/Sound")->gameObject().GetComponent<ui::Toggle>()->isOn());
    EXPECT_EQ(prefab->root().GetComponent<ScreenActions>()->plays, 0) << "the bound call points at the copy";
  }
}

TEST_F(ScreenFile, BadBindingsAreLoggedWithTheFileAndTheFieldAndDoNothing) {
  struct Case {
    const char* call;
    const char* expected;
  };
  // The first call is well formed but names a message that is not defined, the second fails at its
  // path, the third lacks a field, and the last is a string where an object is expected.
  const Case cases[] = {
      {R"({"target": ".", "method": "OnNothing"})", "nothing on 'Root' answers the message 'OnNothing'"},
      {R"({"target": "Missing/Object", "method": "OnPlayPress"})",
       "onClick[0].target: no object at path 'Missing/Object'"},
      {R"({"target": "."})", "a bound call needs a \"method\""},
      {R"("OnPlayPress")", "expected {\"target\": object path, \"method\": name}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    UiWorld w;
    RegisterScreenTypes();
    LogCapture log;
    // The call is pasted as raw text between the brackets of onClick, so each case must itself be
    // valid JSON; only the binding is wrong, never the parse.
    const Json node = Json::parse(std::string(R"({"name": "Root", "components": [{"type": "ScreenActions"}],
        "children": [{"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Image"},
                      {"type": "Button", "fields": {"onClick": [)") +
                                  c.call + "]}}]}]}");
    GameObject* copy = Instantiate(PrefabFromJson("screens/Bad.json", node));
    ASSERT_NE(copy, nullptr);
    // Once, although the JSON is first built into a prefab and then copied: the same bad call must
    // not be reported at both stages.
    EXPECT_EQ(log.Count("screens/Bad.json: object 'Root/Button' Button.onClick[0]"), 1);
    EXPECT_TRUE(log.Contains(c.expected));
    copy->transform().Find("Button")->gameObject().GetComponent<ui::Button>()->Press();
    w.Step();
    EXPECT_EQ(copy->GetComponent<ScreenActions>()->plays, 0);
  }
}

TEST_F(ScreenFile, WritesWhatItReadsBeforeAndAfterLayout) {
  UiWorld w({960, 540});
  RegisterScreenTypes();
  // Capturing starts before the load, so messages from reading the file count too.
  LogCapture log;
  AssetRef<Prefab> prefab = Resources::Load<Prefab>(kScreen);
  const Json written = ObjectTreeWriter::WritePrefab(prefab->root(), kScreen);
  // The names passed here differ from the first write, yet the results must be equal, so the name
  // may not end up in the output. Equality alone would not reveal a field dropped by both writes,
  // which is why single fields are checked below.
  const Json again = ObjectTreeWriter::WritePrefab(Prefab::Build("copy", written)->root(), "copy");
  EXPECT_EQ(written, again);

  // What the file says comes back under the same names.
  const Json& play = written["children"][1]["children"][1];
  // Children and components are picked by position, so the name is confirmed before anything else
  // is read. Component 0 holds the rectangle, 1 the image and 2 the button.
  ASSERT_EQ(play["name"], "Play");
  EXPECT_EQ(play["components"][0]["fields"]["anchoredPosition"], Json::parse("[0.0, 180.0]"));
  EXPECT_EQ(play["components"][1]["fields"]["sprite"], "green");
  EXPECT_EQ(play["components"][1]["fields"]["type"], "Sliced");
  EXPECT_EQ(play["components"][2]["fields"]["onClick"], Json::parse(R"([{"target": ".", "method": "OnPlayPress"}])"));
  EXPECT_EQ(play["components"][2]["fields"]["navigation"]["selectOnDown"], "Panel/Sound");

  // A laid-out copy, whose transforms now hold their places, writes a file that reads back the same.
  GameObject* screen = Instantiate(prefab);
  w.Step();
  const Json laidOut = ObjectTreeWriter::WritePrefab(*screen, "laid out");
  EXPECT_EQ(laidOut, ObjectTreeWriter::WritePrefab(Prefab::Build("copy", laidOut)->root(), "laid out"));
  // Layout may move the transforms, but the written rectangle must stay what the file said, or
  // saving a shown screen would freeze one screen size into it.
  EXPECT_EQ(laidOut["children"][1]["children"][1]["components"][0], play["components"][0]);
  // The message after << is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(ScreenFile, ASceneOfScreensBindsAcrossItsTopsAndIntoPlacedPrefabs) {
  UiWorld w({960, 540});
  RegisterScreenTypes();
  LogCapture log;
  std::optional<ResourceFile> file = Services::Get<Resources>().Locate("scenes/TestMenu", {".json"});
  ASSERT_TRUE(file);
  SceneFileBuilder builder("TestMenu", 0, *file);
  // The builder works in slices, and the end of the loop does not mean success; complete() and
  // error() tell that.
  while (!builder.Step(4)) {
  }
  ASSERT_TRUE(builder.complete()) << builder.error();
  const std::vector<GameObject*> tops = builder.tops();
  ASSERT_EQ(tops.size(), 3u);
  std::unique_ptr<Scene> scene = builder.TakeScene();
  // The reference is taken before the move empties the pointer. The scene object itself stays
  // where it is, so it and the pointers in tops remain usable.
  Scene& menu = *scene;
  w.world().engine().SetScene(std::move(scene));
  // The objects are woken only once the engine holds their scene.
  for (GameObject* top : tops) menu.Wake(*top);
  w.Step();

  GameObject& logic = *tops[0];
  GameObject& screen = *tops[1];
  // Both centres are computed before the first click. Quit sits in the third top object and is
  // bound to the first, while Play is bound inside its own prefab, so one count on each shows that
  // neither call went to the other's target.
  for (const auto& [path, at] : {std::pair{"Quit", Centre(*tops[2], "Quit")}, {"Play", Centre(screen, "Panel/Play")}}) {
    SCOPED_TRACE(path);
    w.input().PointerMoved(0, at);
    w.input().PointerButton(0, 0, true, at);
    w.Step();
    w.input().PointerButton(0, 0, false, at);
    w.Step();
  }
  EXPECT_EQ(logic.GetComponent<ScreenActions>()->plays, 1) << "a scene path names a top object";
  EXPECT_EQ(screen.GetComponent<ScreenActions>()->plays, 1) << "the placed prefab's \".\" is its own root";
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(ScreenWrittenFromCode, ReadsBackAsTheSameScreenWithTheSkinsPictures) {
  // This test uses the data directory the skin is loaded from, not the fixture's, so that picture
  // names such as ui/panel can be found again on reading.
  Resources resources(DASHWELL_TEST_DATA_DIR);
  UiWorld w({960, 540});
  RegisterScreenTypes();
  GameObject& built = BuildInCode(w.scene());
  LogCapture log;
  const Json written = ObjectTreeWriter::WritePrefab(built, "code screen");
  const Json& panel = written["children"][0];
  EXPECT_EQ(panel["components"][1]["fields"]["sprite"], "ui/panel");
  // Play is the panel's second child, after the title. Its reference to a graphic is written as
  // the path of the object that holds it, counted from the canvas.
  EXPECT_EQ(panel["children"][1]["components"][2]["fields"]["targetGraphic"], "Panel/Play");

  GameObject* copy = Instantiate(PrefabFromJson("code screen", written));
  ASSERT_NE(copy, nullptr);
  w.Step();
  ExpectSameRectangles(*copy, built);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
}  // namespace dw::test
