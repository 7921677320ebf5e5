/*
 * Checks how TextLocalizer and Text2DLocalizer put the text of a key into a UI text, on waking and
 * at each language change, and how bracketed words become colour tags. Localized builds a label,
 * sets its localizer up and wakes it; the tests then switch languages through the world's table
 * and read the result with Shown. The text passes through the case options first and the colour
 * tags last.
 */
#include <gtest/gtest.h>

#include "LocalizedWorld.hpp"
#include "localization/BracketColorTag.hpp"
#include "localization/Text2DLocalizer.hpp"
#include "localization/TextLocalizer.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Text.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

/// An object with a UI text and a localizer set up by `setUp` before it wakes.
template <class Localizer, class SetUp>
Localizer& Localized(LocalizedWorld& w, SetUp setUp) {
  GameObject& label = w.world.scene().CreateDormantObject("Label");
  label.AddComponent<ui::Text>();
  Localizer& localizer = label.AddComponent<Localizer>();
  // Has to run before Wake, since the localizer shows its text on waking and needs its key and
  // options by then.
  setUp(localizer);
  w.world.scene().Wake(label);
  return localizer;
}

// Reads the text on the localizer's own object, which must have one, and not a text named through
// `_text`.
std::string Shown(const UILocalizer& localizer) { return localizer.GetComponent<ui::Text>()->text; }

TEST(TextLocalizerTest, ShowsItsKeyWhenCreatedAndFollowsEveryLanguageChange) {
  LocalizedWorld w;
  TextLocalizer& quit = Localized<TextLocalizer>(w, [](TextLocalizer& l) { l.Key = LocalizedTextKey::Commun_Quit; });
  EXPECT_EQ(Shown(quit), "Quit");
  // Showing French first makes the German step telling: the fallback must give the default "Quit",
  // not leave "Quitter" standing.
  w.table.ChangeLanguage(AvailableLanguage::French);
  EXPECT_EQ(Shown(quit), "Quitter");
  LogCapture log;
  // German has no text for this key: the default language's shows.
  w.table.ChangeLanguage(AvailableLanguage::German);
  EXPECT_EQ(Shown(quit), "Quit");
}

// The world's settings name no font for German.
TEST(TextLocalizerTest, TakesTheLanguagesFontAndKeepsItsOwnWhenTheLanguageHasNone) {
  LocalizedWorld w;
  TextLocalizer& back = Localized<TextLocalizer>(w, [](TextLocalizer& l) { l.Key = LocalizedTextKey::Commun_Back; });
  ui::Text& text = *back.GetComponent<ui::Text>();
  ASSERT_NE(text.font, nullptr);
  EXPECT_EQ(text.font->name(), "DejaVuSans");
  // German has no font of its own: the table answers with the default language's.
  text.font = nullptr;
  w.table.ChangeLanguage(AvailableLanguage::German);
  ASSERT_NE(text.font, nullptr);
  EXPECT_EQ(text.font->name(), "DejaVuSans");
  EXPECT_EQ(text.text, "Zurück");
}

TEST(TextLocalizerTest, ADestroyedLocalizerNoLongerListens) {
  LocalizedWorld w;
  // Counted beforehand so that the test does not depend on listeners the world may already have.
  const std::size_t before = w.table.listenerCount();
  TextLocalizer& quit = Localized<TextLocalizer>(w, [](TextLocalizer& l) { l.Key = LocalizedTextKey::Commun_Quit; });
  Localized<Text2DLocalizer>(w, [](Text2DLocalizer& l) { l.translation.key = LocalizedTextKey::Commun_Back; });
  EXPECT_EQ(w.table.listenerCount(), before + 2);
  Destroy(quit.gameObject());
  // The step lets the destruction take effect before the count is read; the Text2DLocalizer
  // remains as the one extra listener.
  w.world.Step();
  EXPECT_EQ(w.table.listenerCount(), before + 1);
  w.table.ChangeLanguage(AvailableLanguage::French);  // must not reach the destroyed one
}

TEST(TextLocalizerTest, AnotherObjectsTextCanBeNamedAndNothingBreaksWithoutOne) {
  LocalizedWorld w;
  GameObject& caption = w.world.scene().CreateObject("Caption");
  ui::Text& captionText = caption.AddComponent<ui::Text>();
  // The label has a text of its own too, but the named one takes its place, so the label's stays
  // empty.
  TextLocalizer& remote = Localized<TextLocalizer>(w, [&](TextLocalizer& l) {
    l._text = Ref<ui::Text>(captionText);
    l.Key = LocalizedTextKey::Commun_Back;
  });
  EXPECT_EQ(captionText.text, "Back");
  EXPECT_EQ(Shown(remote), "");

  LogCapture log;
  GameObject& bare = w.world.scene().CreateObject("Bare");
  // This object has no UI text and the localizer is given none, so setting a key must do no more
  // than leave a message in the log.
  TextLocalizer& lonely = bare.AddComponent<TextLocalizer>();
  lonely.Key = LocalizedTextKey::Commun_Quit;
  EXPECT_TRUE(log.Contains("TextLocalizer on 'Bare' has no UI element"));
  // The localizer without a text still exists during this change and must not keep the caption
  // from being updated.
  w.table.ChangeLanguage(AvailableLanguage::Italian);
  EXPECT_EQ(captionText.text, "Indietro");
}

// Capitals are applied first and small letters second, so with both set "élève" becomes "ÉLÈVE"
// and then "élève" again.
TEST(Text2DLocalizerTest, CaseOptionsApplyInOrderSoBothGiveLowerCase) {
  struct Case {
    bool upper, lower;
    AvailableLanguage language;
    const char* shown;
  };
  const Case cases[] = {
      {false, false, AvailableLanguage::French, "élève à l'œuvre"},
      {true, false, AvailableLanguage::French, "ÉLÈVE À L'ŒUVRE"},
      {true, true, AvailableLanguage::French, "élève à l'œuvre"},
      {false, true, AvailableLanguage::English, "straße"},
      // ß has no single capital: it stays, and the text keeps its length.
      {true, false, AvailableLanguage::German, "STRAßE"},
      {true, false, AvailableLanguage::Italian, "PERCHÉ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    LocalizedWorld w;
    // Set before the label exists, so each case checks the text shown on waking rather than after
    // a change.
    w.table.ChangeLanguage(c.language);
    Text2DLocalizer& title = Localized<Text2DLocalizer>(w, [&](Text2DLocalizer& l) {
      l.translation.key = LocalizedTextKey::LoadingScreen_Tutorial;
      l.UpperCase = c.upper;
      l.LowerCase = c.lower;
    });
    EXPECT_EQ(Shown(title), c.shown);
  }
}

// Both labels use the same key. Without ApplyTagColor the square brackets stay in the text as they
// are.
TEST(Text2DLocalizerTest, BracketedWordsTurnRedOnlyWithTagColourAndAfterTheCaseChange) {
  LocalizedWorld w;
  Text2DLocalizer& plain = Localized<Text2DLocalizer>(
      w, [](Text2DLocalizer& l) { l.translation.key = LocalizedTextKey::PopUp_Endless_Lock; });
  Text2DLocalizer& coloured = Localized<Text2DLocalizer>(w, [](Text2DLocalizer& l) {
    l.translation.key = LocalizedTextKey::PopUp_Endless_Lock;
    l.UpperCase = true;
    l.ApplyTagColor = true;
  });
  EXPECT_EQ(Shown(plain), "Finish [every level]!");
  // The tags are added after the capitals, so they keep the lower-case form rich text reads.
  EXPECT_EQ(Shown(coloured), "FINISH <color=red>EVERY LEVEL</color>!");
  // A language change must go through the same steps in the same order as waking did.
  w.table.ChangeLanguage(AvailableLanguage::German);
  EXPECT_EQ(Shown(coloured), "SCHLIEßE <color=red>ALLE LEVEL</color> AB!");
}

// Each bracket is replaced by itself, without looking for its partner: an unclosed "[" gives an
// opening tag alone, a stray "]" a closing one, and doubled brackets give doubled tags.
TEST(BracketColorTagTest, EveryBracketBecomesItsTag) {
  struct Case {
    const char* text;
    const char* tagged;
  };
  const Case cases[] = {
      {"Press [Submit] again", "Press <color=red>Submit</color> again"},
      {"[one] and [two]", "<color=red>one</color> and <color=red>two</color>"},
      {"no brackets", "no brackets"},
      {"", ""},
      {"open [end", "open <color=red>end"},
      {"stray ] here", "stray </color> here"},
      {"[[double]]", "<color=red><color=red>double</color></color>"},
  };
  // The free function and the localizer's static one must give the same result.
  for (const Case& c : cases) {
    EXPECT_EQ(ReplaceBracketByColorTag(c.text), c.tagged);
    EXPECT_EQ(Text2DLocalizer::ReplaceBracketByColorTag(c.text), c.tagged);
  }
}

}  // namespace
}  // namespace dw::test
