/*
 * Covers text from markup to pixels: tags are parsed into plain text and spans, lines are broken,
 * and labels are drawn by the software renderer and judged by the colours in the grabbed frame.
 * Line sets up the card and label that the pixel tests scan, so its sizes and their scan ranges
 * belong together. Other tests read the running render count to see when a label is drawn again,
 * or the drawn font size to see how far it shrinks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/TextLayout.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

// Only dark pixels count, so the pale edges of smoothed letters are ignored: a grey of 80 is ink,
// a grey of 100 is not.
bool IsInk(const Rgba& p) { return p.r < 90 && p.g < 90 && p.b < 90; }
// Each channel may differ by less than 60 from the colour scaled to 255. For red, (255, 50, 50)
// matches and a half-blended (255, 128, 128) does not. The last condition keeps the white card
// from matching a pale colour.
bool IsTagColor(const Rgba& p, Color c) {
  return std::abs(p.r - static_cast<int>(c.r * 255)) < 60 && std::abs(p.g - static_cast<int>(c.g * 255)) < 60 &&
         std::abs(p.b - static_cast<int>(c.b * 255)) < 60 && !(p.r > 200 && p.g > 200 && p.b > 200);
}

/// A white card with one line of dark text on it, in the middle of the screen.
ui::Text& Line(UiWorld& w, const std::string& text, int size = 48) {
  // On the default 640 x 360 screen the card covers x 20 to 620 and y 80 to 280, and the label x
  // 40 to 600 and y 120 to 240.
  GameObject& card = w.Element("Card", {0, 0}, {600, 200});
  card.AddComponent<ui::Image>().color = Color::White();
  GameObject& label = w.Element("Label", {0, 0}, {560, 120}, &card);
  auto& t = label.AddComponent<ui::Text>();
  t.text = text;
  t.fontSize = size;
  t.color = Color::Black();
  t.alignment = ui::TextAnchor::MiddleLeft;
  return t;
}

TEST(Text, ATaggedWordRendersInItsColourAndTheRestInTheTextsColour) {
  struct Case {
    const char* tag;
    Color color;
  };
  const Case cases[] = {
      {"<color=red>", Color::Red()}, {"<color=#00C000>", {0, 0.75f, 0, 1}}, {"<color=#0000FFFF>", {0, 0, 1, 1}}};
  for (const Case& c : cases) {
    UiWorld w;
    ui::Text& t = Line(w, std::string("plain ") + c.tag + "word</color> plain");
    w.Step();
    // The word's span on screen, from the caret positions of its plain characters ("plain word plain").
    const auto& rt = *t.GetComponent<ui::RectTransform>();
    // Caret positions count plain characters without the tags: "plain " is six long, so the word
    // runs from 6 to 10.
    const float from = rt.worldMatrix().Apply({t.LocalCaretX(6), 0}).x;
    const float to = rt.worldMatrix().Apply({t.LocalCaretX(10), 0}).x;
    // A collapsed span would leave nothing to count inside, and the check for stray ink there
    // would pass for no reason.
    ASSERT_GT(to - from, 40.0f) << c.tag;
    int inside = 0, inkInside = 0, tagOutside = 0, inkOutside = 0;
    // The scan stays within the card, so everything behind the letters is white. Its rows surround
    // 180, the middle of the label.
    for (int y = 150; y < 210; ++y)
      for (int x = 40; x < 600; ++x) {
        const Rgba p = w.grab.At(x, y);
        // Pixels close to either edge count for neither side, because smoothed letters can touch
        // there. With from at 200, outside ends at 197 and inside starts at 202.
        const bool in = x > from + 1 && x < to - 1;
        const bool out = x < from - 2 || x > to + 2;
        if (in && IsTagColor(p, c.color)) ++inside;
        if (in && IsInk(p) && !IsTagColor(p, c.color)) ++inkInside;
        if (out && IsTagColor(p, c.color)) ++tagOutside;
        if (out && IsInk(p)) ++inkOutside;
      }
    EXPECT_GT(inside, 100) << c.tag;
    EXPECT_EQ(inkInside, 0) << c.tag;
    EXPECT_EQ(tagOutside, 0) << c.tag;
    EXPECT_GT(inkOutside, 200) << c.tag;
  }
}

TEST(RichText, TagsTheGameWritesAndMalformedOnes) {
  struct Case {
    const char* source;
    const char* plain;
    std::vector<bool> colored;  // per span
  };
  // An open tag colours to the end, and a stray closing tag vanishes from the text but still
  // splits it in two. Unknown tags and unknown colours stay as literal text. Bold and italic tags
  // are removed, leaving three uncoloured spans, the middle one being the space.
  const Case cases[] = {
      {"a <color=red>b</color> c", "a b c", {false, true, false}},
      {"<color=#FF0000>x</color>", "x", {true}},
      {"<color=red>open to the end", "open to the end", {true}},
      {"stray</color> close", "stray close", {false, false}},
      {"<colour=red>x</colour>", "<colour=red>x</colour>", {false}},
      {"<color=nocolour>x", "<color=nocolour>x", {false}},
      {"a < b > c", "a < b > c", {false}},
      {"<b>bold</b> <i>slant</i>", "bold slant", {false, false, false}},
  };
  // Both outputs are reused from case to case, so the parser must replace what they held rather
  // than add to it.
  std::string plain;
  std::vector<ui::TextSpan> spans;
  for (const Case& c : cases) {
    ui::ParseRichText(c.source, true, plain, spans);
    EXPECT_EQ(plain, c.plain) << c.source;
    ASSERT_EQ(spans.size(), c.colored.size()) << c.source;
    for (std::size_t i = 0; i < spans.size(); ++i) EXPECT_EQ(spans[i].colored, c.colored[i]) << c.source << " #" << i;
  }
  ui::ParseRichText("<color=red>x</color>", false, plain, spans);
  EXPECT_EQ(plain, "<color=red>x</color>") << "without rich text tags are plain characters";
  ui::ParseRichText("<b>bold</b>", true, plain, spans);
  EXPECT_EQ(spans.front().style, 1);
}

TEST(Text, IsRenderedAgainOnlyWhenWhatItShowsChanges) {
  UiWorld w;
  ui::Text& t = Line(w, "Score 120");
  // The count only grows, so each expectation below builds on the one before.
  const auto renders = [&] { return w.ui().texts().renderCount(); };
  w.Step(3);
  EXPECT_EQ(renders(), 1);

  t.text = "Score 120";
  t.transform().SetLocalPosition({40, 20, 0});
  w.Step(2);
  EXPECT_EQ(renders(), 1) << "the same text, moved";

  t.text = "Score 121";
  w.Step(2);
  EXPECT_EQ(renders(), 2);
  t.color = Color::Red();
  w.Step();
  EXPECT_EQ(renders(), 3);
  t.GetComponent<ui::RectTransform>()->SetSizeDelta({200, 120});  // wraps at a new width
  w.Step();
  EXPECT_EQ(renders(), 4);

  // A copy draws its own texture; the original keeps its own, even after the copy is gone.
  GameObject& copy = w.scene().Instantiate(t.gameObject(), t.transform().parent());
  w.Step();
  EXPECT_EQ(renders(), 5);
  w.scene().Destroy(copy);
  w.Step(2);
  EXPECT_EQ(renders(), 5);
  EXPECT_EQ(w.ui().texts().liveCount(), 2u) << "the copy's texture waits to be freed as unused";

  // Hidden first and changed second, so the new text never has a frame in which it could be drawn.
  t.gameObject().SetActive(false);
  t.text = "hidden";
  w.Step(2);
  EXPECT_EQ(renders(), 5) << "a hidden text is not drawn";
}

TEST(TextLayout, BreaksLinesAtSpacesInsideLongWordsAndAtNewlines) {
  const auto font = ui::Font::Default();
  ui::TextLayoutSettings s;
  s.font = font.get();
  s.pixelSize = 24;
  // Limits are measured with the same font and size that the layout uses, so the cases do not
  // depend on the font's pixel widths. The size must be set before the first call.
  const auto width = [&](const char* t) { return ui::TextLayout::MeasureWidth(s, t); };
  struct Case {
    const char* text;
    int wrap;
    std::vector<std::string> lines;
  };
  // One unit more than the measured width lets exactly that part fit. The space at a break belongs
  // to neither line, a word too long for a line is cut, as in 4, 4 and 2 letters, and a wrap of 0
  // means no limit, though newlines still break.
  const Case cases[] = {
      {"aaa bbb ccc", width("aaa bbb") + 1, {"aaa bbb", "ccc"}}, {"aaa bbb ccc", 0, {"aaa bbb ccc"}},
      {"abcdefghij", width("abcd") + 1, {"abcd", "efgh", "ij"}}, {"one\ntwo", 0, {"one", "two"}},
      {"déjà vu ß€", width("déjà vu") + 1, {"déjà vu", "ß€"}},
  };
  const std::vector<ui::TextSpan> none;
  ui::TextLayoutResult result;
  for (const Case& c : cases) {
    s.wrapWidth = c.wrap;
    ui::TextLayout::Build(s, c.text, none, result);
    // begin and end are byte offsets: "déjà vu" takes 9 bytes for 7 characters, so the next line
    // starts at byte 10, after the space.
    std::vector<std::string> lines;
    for (const auto& line : result.lines)
      lines.emplace_back(std::string(c.text).substr(line.begin, line.end - line.begin));
    EXPECT_EQ(lines, c.lines) << c.text;
    if (c.wrap > 0) {
      EXPECT_LE(result.width, c.wrap) << c.text;
    }
  }
}

TEST(Text, BadInputDrawsSafely) {
  LogCapture log;
  UiWorld w;
  // C3 opens a two-byte UTF-8 sequence that 28 cannot continue, and FF never occurs in UTF-8.
  ui::Text& t = Line(w, "bad \xC3\x28 bytes \xFF end");
  t.font = ui::Font::Load("NoSuchFamily");
  w.Step();
  EXPECT_TRUE(log.Contains("no font 'NoSuchFamily'"));
  EXPECT_EQ(&t.resolvedFont(), ui::Font::Default().get());
  int ink = 0;
  for (int y = 150; y < 210; ++y)
    for (int x = 40; x < 600; ++x) ink += IsInk(w.grab.At(x, y)) ? 1 : 0;
  EXPECT_GT(ink, 100) << "the readable part still shows";

  // A text too long for its box with best fit comes down in size until it fits.
  t.text = "A sentence far too long to fit on one line of this label at its largest size";
  t.resizeTextForBestFit = true;
  t.resizeTextMinSize = 10;
  t.resizeTextMaxSize = 60;
  // Without wrapping, a smaller size is the only way to make the sentence fit.
  t.horizontalOverflow = ui::HorizontalWrapMode::Overflow;
  w.Step();
  EXPECT_LT(t.drawnFontSize(), 30.0f);
  EXPECT_GE(t.drawnFontSize(), static_cast<float>(ui::Text::kSmallestReadableSize));
  // The limit is the label's width plus one, times the largest size over the smallest: 561 x 6 =
  // 3366.
  EXPECT_LE(t.preferredWidth(), 561.0f * 60.0f / 10.0f);
}

TEST(Text, NothingIsDrawnSmallerThanAPlayerCanRead) {
  UiWorld w;
  ui::Text& t = Line(w, "A sentence far too long to fit on one line of this label at any size a player can read");
  t.resizeTextForBestFit = true;
  // The minimum asked for lies below the readable floor, so the floor must win.
  t.resizeTextMinSize = 10;
  t.resizeTextMaxSize = 60;
  t.horizontalOverflow = ui::HorizontalWrapMode::Overflow;
  w.Step();
  EXPECT_FLOAT_EQ(t.drawnFontSize(), static_cast<float>(ui::Text::kSmallestReadableSize))
      << "best fit stops at the smallest readable size";
  t.text = "Short";
  t.resizeTextForBestFit = false;
  // The floor also holds without best fit: 12 is raised to it.
  t.fontSize = 12;
  w.Step();
  EXPECT_FLOAT_EQ(t.drawnFontSize(), static_cast<float>(ui::Text::kSmallestReadableSize));
  t.fontSize = 40;
  w.Step();
  EXPECT_FLOAT_EQ(t.drawnFontSize(), 40.0f) << "larger sizes are left as they are";
}

}  // namespace
}  // namespace dw::test
