/*
 * Types into input fields as a player would and checks the text kept, the text shown, the caret
 * and the events reported. Form builds the event system and the fields, and gathers the change and
 * end reports of all its fields in two lists. A field takes text only while it edits, so the tests
 * first click it or select it from code and then step. Key events and entered text are separate
 * inputs, which one test sends together to show that letters are not taken as commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/UiFactory.hpp"

namespace dw::test {
namespace {

// Scancodes that go to Tap and KeyEvent just like those in keys.
constexpr int kHome = 74;
constexpr int kEnd = 77;
constexpr int kDelete = 76;
constexpr int kLeftCtrl = 224;

/// A form on the test canvas, built with the game's skin.
struct Form {
  explicit Form(UiWorld& world) : w(world), ui(world.scene(), ui::UiSkin::Load(DASHWELL_TEST_DATA_DIR)) {
    system = &w.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
  }
  // The fields' listeners point here: the scene goes first.
  ~Form() { w.scene().DestroyAll(); }
  // A limit of 0 leaves the length free. The fields of one form report to the same lists, so the
  // order between fields shows as well.
  ui::InputField& Field(const std::string& name, Vector2 at, ui::ContentType type = ui::ContentType::Standard,
                        int limit = 0, float width = 400) {
    ui::InputField& f = ui.CreateInputField(w.canvas->transform(), name, "Type here", {at, {width, 60}}, type, limit);
    f.onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    f.onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    return f;
  }
  // The modifier stays down across the whole tap, and the last step lets its release take effect
  // before the next input.
  void Chord(int modifier, int key) {
    w.input().KeyEvent(modifier, true);
    w.Tap(key);
    w.input().KeyEvent(modifier, false);
    w.Step();
  }
  UiWorld& w;
  ui::UiFactory ui;
  ui::EventSystem* system = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST(InputField, TypingAndEditingAtTheCaretWithinTheCharacterLimit) {
  UiWorld w;
  Form form(w);
  ui::InputField& field = form.Field("Pseudonym", {0, 0}, ui::ContentType::Standard, 8);
  w.Step();
  w.Type("ignored");
  EXPECT_EQ(field.text(), "") << "typing reaches a field only while it edits";
  EXPECT_TRUE(field.placeholder->enabled());

  w.Click({0, 0});
  ASSERT_TRUE(field.isFocused());
  w.Type("Léa");
  EXPECT_EQ(field.text(), "Léa");
  EXPECT_FALSE(field.placeholder->enabled());
  EXPECT_EQ(field.textComponent->text, "Léa");

  struct Step {
    const char* what;
    std::function<void()> act;
    const char* text;
    // Counted in characters, not bytes: "ÜLa12€" ends at 6 although its UTF-8 form is longer.
    int caret;
  };
  // The steps run in order on one field, each starting from the text and caret the one before it
  // left. At the limit of 8, "ÜLa" has room for five more characters, so "1234567890" is cut to
  // "12345".
  const std::vector<Step> steps = {
      {"left twice", [&] { w.Tap(keys::kLeft), w.Tap(keys::kLeft); }, "Léa", 1},
      {"type at the caret", [&] { w.Type("X"); }, "LXéa", 2},
      {"backspace", [&] { w.Tap(keys::kBackspace); }, "Léa", 1},
      {"delete the accented letter", [&] { w.Tap(kDelete); }, "La", 1},
      {"home, then type", [&] { w.Tap(kHome), w.Type("Ü"); }, "ÜLa", 1},
      {"end, then type past the limit", [&] { w.Tap(kEnd), w.Type("1234567890"); }, "ÜLa12345", 8},
      {"a selection is replaced",
       [&] {
         // Holding Shift while going left three times selects "345", and the caret moves from 8 to
         // 5. The typed character replaces those three, which leaves the caret at 6.
         w.input().KeyEvent(keys::kLeftShift, true);
         w.Tap(keys::kLeft), w.Tap(keys::kLeft), w.Tap(keys::kLeft);
         w.input().KeyEvent(keys::kLeftShift, false);
         w.Type("€");
       },
       "ÜLa12€", 6},
      {"select all and delete", [&] { form.Chord(kLeftCtrl, keys::kA), w.Tap(keys::kBackspace); }, "", 0},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(field.text(), s.text) << s.what;
    EXPECT_EQ(field.caretPosition(), s.caret) << s.what;
  }
  EXPECT_TRUE(field.placeholder->enabled());
  EXPECT_EQ(form.changes.back(), "");
  // None of the edits so far ended the editing, so nothing was reported as finished.
  EXPECT_TRUE(form.ends.empty());

  // Return ends the edit and reports the text once; Escape ends it and puts the text back.
  w.Type("Noé");
  w.Tap(keys::kReturn);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(form.ends, (std::vector<std::string>{"Noé"}));
  w.Click({0, 0});
  w.Type("zz");
  // The click left the caret behind the old text, so the new letters are appended.
  EXPECT_EQ(field.text(), "Noézz");
  w.Tap(keys::kEscape);
  EXPECT_EQ(field.text(), "Noé");
  // Escape reports an end too, with the text put back and not with "Noézz".
  EXPECT_EQ(form.ends, (std::vector<std::string>{"Noé", "Noé"}));
}

TEST(InputField, ContentTypesAcceptOnlyTheirCharacters) {
  struct Case {
    ui::ContentType type;
    const char* typed;
    const char* text;
    // Differs from the kept text for passwords and pins, which show one asterisk per character:
    // "s3cr€t" gives six.
    const char* shown;
  };
  // A character may be refused for its place as well as its kind: the integer keeps the leading
  // minus but not the later one, the decimal keeps its first point, and the address drops a second
  // "@" and a point that follows a point.
  const Case cases[] = {
      {ui::ContentType::IntegerNumber, "-12a-3.5", "-1235", "-1235"},
      {ui::ContentType::DecimalNumber, "1.2.3,4", "1.234", "1.234"},
      {ui::ContentType::EmailAddress, "Ana..B@x@y.ch é", "Ana.B@xy.ch", "Ana.B@xy.ch"},
      {ui::ContentType::Alphanumeric, "a-b_c9", "abc9", "abc9"},
      {ui::ContentType::Password, "s3cr€t", "s3cr€t", "******"},
      {ui::ContentType::Pin, "12ab3", "123", "***"},
  };
  for (const Case& c : cases) {
    UiWorld w;
    Form form(w);
    ui::InputField& field = form.Field("Field", {0, 0}, c.type);
    w.Step();
    w.Click({0, 0});
    // No step in the loop head: the body moves on by the length of the character it has typed.
    for (const char* p = c.typed; *p;) {
      // One character per frame, as a player types.
      std::size_t n = 1;
      while ((p[n] & 0xC0) == 0x80) ++n;
      // Bytes of the form 10xxxxxx continue a UTF-8 character, so "€" goes in as three bytes at
      // once. The closing zero is not of that form and ends the count.
      w.Type(std::string(p, n));
      p += n;
    }
    EXPECT_EQ(field.text(), c.text) << c.typed;
    EXPECT_EQ(field.textComponent->text, c.shown) << c.typed;
    field.SetText(std::string(c.typed) + c.typed);
    // Checks which characters got through, not their exact order, because doubling the input
    // changes what the place rules let in. The comparison is by bytes, so a stray "é" would show
    // up as well.
    EXPECT_EQ(field.text().find_first_not_of(std::string(c.text) + "-.,@"), std::string::npos)
        << "text set by code is filtered too: " << field.text();
  }
}

TEST(InputField, ALongTextShowsThePartAroundTheCaret) {
  UiWorld w;
  Form form(w);
  ui::InputField& field = form.Field("Narrow", {0, 0}, ui::ContentType::Standard, 0, 200);
  w.Step();
  w.Click({0, 0});
  const std::string typed = "a.very.long.address@example.com";
  w.Type(typed);
  // A reference to the live text: it changes once the caret moves, so the checks on the end of the
  // text come before Home.
  const std::string& shown = field.textComponent->text;
  ASSERT_FALSE(shown.empty());
  EXPECT_LT(shown.size(), typed.size());
  // The shown part must be an exact tail of the typed text, not merely a shorter one.
  EXPECT_EQ(typed.substr(typed.size() - shown.size()), shown) << "the end, where the caret is";
  const float width = field.textComponent->GetComponent<ui::RectTransform>()->rect().width;
  EXPECT_LE(field.textComponent->MeasureLocalWidth(shown), width);
  w.Tap(kHome);
  EXPECT_EQ(typed.substr(0, field.textComponent->text.size()), field.textComponent->text) << "the start";
}

TEST(InputField, SelectingAnotherFieldFromCodeMovesTheEditThere) {
  UiWorld w;
  Form form(w);
  ui::InputField& first = form.Field("First", {0, 80});
  ui::InputField& second = form.Field("Second", {0, -80});
  w.Step();
  form.system->SetSelected(&first.gameObject());
  // The edit starts with the frame after the selection, so typing before this step could be lost.
  w.Step();
  EXPECT_TRUE(first.isFocused());
  w.Type("one");
  // Moving the selection away ends the first field's edit, which reports "one"; the second is
  // still editing and has reported no end.
  form.system->SetSelected(&second.gameObject());
  w.Step();
  w.Type("two");
  EXPECT_EQ(first.text(), "one");
  EXPECT_EQ(second.text(), "two");
  EXPECT_FALSE(first.isFocused());
  EXPECT_TRUE(second.isFocused());
  EXPECT_EQ(form.ends, (std::vector<std::string>{"one"}));

  // The caret shows where the next character goes, just after the text, and blinks.
  w.Type("!");
  const auto& rt = *second.textComponent->GetComponent<ui::RectTransform>();
  // "two!" has four characters, so position 4 is just behind the last one. The matrix turns that
  // local point into the screen pixel to sample.
  const Vector2 caret = rt.worldMatrix().Apply({second.textComponent->LocalCaretX(4), rt.layoutRect().center().y});
  const Rgba on = w.grab.AtScreen(caret.x, caret.y);
  EXPECT_LT(on.r + on.g + on.b, 200);
  // The same pixel is dark while the caret shows and light 0.65 seconds later, which proves a
  // blink and not just a dark spot.
  w.world().StepSeconds(0.65);
  const Rgba off = w.grab.AtScreen(caret.x, caret.y);
  EXPECT_GT(off.r + off.g + off.b, 600);
}

TEST(InputField, LettersThatAreAlsoGameButtonsAreTypedNotObeyed) {
  UiWorld w;
  // Loads the game's key bindings; without them the letters would mean nothing else and the test
  // would prove nothing.
  ASSERT_TRUE(w.input().LoadPlayers(std::string(DASHWELL_TEST_DATA_DIR) + "/input/Players.json"));
  Form form(w);
  ui::InputField& first = form.Field("First", {0, 80});
  // Lies below the first field, so an "s" obeyed as down would have somewhere to move the
  // selection.
  form.Field("Second", {0, -80});
  w.Step();
  form.system->SetSelected(&first.gameObject());
  w.Step();
  // W, A, S and D move the runner and the menus; in a field they are letters, and Space is a space.
  for (const auto& [scancode, letter] : std::vector<std::pair<int, std::string>>{
           {keys::kW, "w"}, {keys::kA, "a"}, {keys::kS, "s"}, {keys::kD, "d"}, {keys::kSpace, " "}}) {
    // Key and text arrive in the same frame, as one key press on a keyboard gives both.
    w.input().KeyEvent(scancode, true);
    w.input().TextEntered(letter);
    w.Step();
    w.input().KeyEvent(scancode, false);
    w.Step();
  }
  EXPECT_EQ(first.text(), "wasd ");
  EXPECT_EQ(form.system->selected(), &first.gameObject());
  EXPECT_TRUE(first.isFocused());
  // The arrow keys up and down still leave the field.
  w.Tap(keys::kDown);
  EXPECT_EQ(form.system->selected()->name, "Second");
}

}  // namespace
}  // namespace dw::test
