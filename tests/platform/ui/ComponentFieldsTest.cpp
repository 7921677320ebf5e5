/*
 * Checks that component fields given as JSON come through a read and a write unchanged, and that
 * bad names are logged instead of stopping the read. Each test creates a ComponentRegistry and
 * fills it with RegisterScreenTypes before calling ReadAndWrite, which finds the type through
 * Services. The comparison is made on the written JSON rather than on the component, so one helper
 * serves every type and a fault in either direction shows.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenFiles.hpp"
#include "platform/ui/Image.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

/// Reads `fields` into a new component of `typeName`, then writes it back.
Json ReadAndWrite(const std::string& typeName, const Json& fields) {
  const ComponentType* type = Services::Get<ComponentRegistry>().Find(typeName);
  if (!type) {
    // The ASSERT macros need a function that returns void, so the failure is recorded here and a
    // null value is returned for the caller to trip over.
    ADD_FAILURE() << typeName << " is not registered";
    return {};
  }
  std::unique_ptr<Component> component = type->create();
  // This name stands in for the file in log messages, together with the component set on the next
  // line: "fields.json: Image.type: ...".
  FieldContext context("fields.json");
  context.component = type->name.c_str();
  type->read(*component, fields, context);
  Json out;
  type->write(*component, out, context);
  return out;
}

TEST(ComponentFields, EnumerationsAreReadAndWrittenByName) {
  ComponentRegistry components;
  RegisterScreenTypes();
  struct Case {
    const char* type;
    const char* fields;
    // A JSON pointer into the written object, which lets the nested "/navigation/mode" share the
    // table with top-level fields.
    const char* pointer;
    const char* name;
  };
  // Every value below differs from its field's default, so a name that is not read shows.
  const Case cases[] = {
      {"Image", R"({"type": "Filled"})", "/type", "Filled"},
      {"Image", R"({"fillMethod": "Vertical"})", "/fillMethod", "Vertical"},
      {"Text", R"({"alignment": "LowerRight"})", "/alignment", "LowerRight"},
      {"Text", R"({"fontStyle": "BoldAndItalic"})", "/fontStyle", "BoldAndItalic"},
      {"Text", R"({"horizontalOverflow": "Overflow"})", "/horizontalOverflow", "Overflow"},
      {"Text", R"({"verticalOverflow": "Overflow"})", "/verticalOverflow", "Overflow"},
      {"Button", R"({"transition": "SpriteSwap"})", "/transition", "SpriteSwap"},
      {"Button", R"({"navigation": {"mode": "Vertical"}})", "/navigation/mode", "Vertical"},
      {"CanvasScaling", R"({"uiScaleMode": "ConstantPixelSize"})", "/uiScaleMode", "ConstantPixelSize"},
      {"ScrollRect", R"({"movementType": "Unrestricted"})", "/movementType", "Unrestricted"},
      {"SizeToContent", R"({"horizontalFit": "PreferredSize"})", "/horizontalFit", "PreferredSize"},
      {"InputField", R"({"contentType": "EmailAddress"})", "/contentType", "EmailAddress"},
      {"HorizontalLayoutGroup", R"({"childAlignment": "MiddleRight"})", "/childAlignment", "MiddleRight"},
      {"Camera", R"({"clearFlags": "Nothing"})", "/clearFlags", "Nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.fields);
    LogCapture log;
    const Json out = ReadAndWrite(c.type, Json::parse(c.fields));
    // Unlike operator[], at throws when the path is missing, so a field that was not written fails
    // the test instead of reading as null.
    EXPECT_EQ(out.at(Json::json_pointer(c.pointer)), c.name);
    EXPECT_TRUE(log.lines().empty());
  }
}

TEST(ComponentFields, AnUnknownNameIsLoggedAndLeavesTheDefault) {
  ComponentRegistry components;
  RegisterScreenTypes();
  LogCapture log;
  // The bad name comes with a valid second field, to show that reading goes on after the error.
  // 0.25 is exact in binary, so it can be compared for equality even after passing through a
  // float.
  const Json out = ReadAndWrite("Image", Json::parse(R"({"type": "Tiled", "fillAmount": 0.25})"));
  EXPECT_EQ(out["type"], "Simple");
  EXPECT_EQ(out["fillAmount"], 0.25);
  EXPECT_TRUE(log.Contains("fields.json: Image.type: 'Tiled' is not one of the names of this enumeration"));
}

TEST(ComponentFields, SpritesAreNamedByResourceAndSlicedSkinPicturesBringTheirBorders) {
  ComponentRegistry components;
  RegisterScreenTypes();
  // The sprite names below are looked up in this data folder, so it must be set up before any
  // Image is read.
  Resources resources(DASHWELL_TEST_DATA_DIR);
  struct Case {
    const char* fields;
    // Null when the name is expected to be dropped and written back as null.
    const char* sprite;
    float border;  // left border after reading
    const char* log;
  };
  // A sliced picture brings its own border of 32, but a border given in the fields wins, and a
  // picture that is not sliced gets none. A missing picture keeps its name, so writing the screen
  // back does not lose the reference, while a name that climbs out of the data folder is dropped.
  // Both are logged.
  const Case cases[] = {
      {R"({"sprite": "ui/panel", "type": "Sliced"})", "ui/panel", 32.0f, nullptr},
      {R"({"sprite": "ui/panel", "type": "Sliced", "border": {"left": 5}})", "ui/panel", 5.0f, nullptr},
      {R"({"sprite": "ui/header", "type": "Filled"})", "ui/header", 0.0f, nullptr},
      {R"({"sprite": "ui/no_such_picture", "type": "Sliced"})", "ui/no_such_picture", 0.0f,
       "Image.sprite: no sprite named 'ui/no_such_picture' in the data folder"},
      {R"({"sprite": "../secrets", "type": "Sliced"})", nullptr, 0.0f, "Image.sprite: no sprite named '../secrets'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    LogCapture log;
    const Json out = ReadAndWrite("Image", Json::parse(c.fields));
    if (c.sprite)
      EXPECT_EQ(out["sprite"], c.sprite);
    else
      EXPECT_TRUE(out["sprite"].is_null());
    EXPECT_EQ(out["border"]["left"], c.border);
    if (c.log)
      EXPECT_TRUE(log.Contains(c.log));
    else
      EXPECT_TRUE(log.lines().empty());
  }
}

}  // namespace
}  // namespace dw::test
