/*
 * Checks TranslatedText, a reference to a text key stored as a number and a name, and
 * TranslatedSprite, a list of pictures by language. The stored form is read and written through
 * JSON, with the name deciding when the two disagree. The text itself is looked up in the current
 * language on each request.
 */
#include <gtest/gtest.h>

#include "LocalizedWorld.hpp"
#include "core/TranslatedText.hpp"
#include "platform/assets/FieldContext.hpp"
#include "platform/assets/Fields.hpp"

namespace dw::test {
namespace {

TranslatedText ReadReference(const Json& stored) {
  TranslatedText reference;
  FieldContext context("test");
  // EXPECT rather than ASSERT, because a function that returns a value cannot use the fatal form;
  // after a failed read the reference is still returned.
  EXPECT_TRUE(ReadJson(stored, reference, context));
  return reference;
}

// 35 belongs to Commun_Back, yet with the name Commun_Quit the result is Commun_Quit. The number
// counts only when the name is empty or unknown, and `keyName` is then corrected to match it.
TEST(TranslatedTextTest, AStoredReferenceIsFoundAgainByItsNameWhenTheNumberNoLongerMatches) {
  struct Case {
    const char* what;
    Json stored;
    LocalizedTextKey key;
    const char* keyName;
  };
  const Case cases[] = {
      {"name and number agree",
       {{"key", 35}, {"keyName", "Commun_Back"}},
       LocalizedTextKey::Commun_Back,
       "Commun_Back"},
      {"the list moved: the name wins over the stored number",
       {{"key", 35}, {"keyName", "Commun_Quit"}},
       LocalizedTextKey::Commun_Quit,
       "Commun_Quit"},
      {"a name that is no key keeps the number and takes its name",
       {{"key", 35}, {"keyName", "Commun_Gone"}},
       LocalizedTextKey::Commun_Back,
       "Commun_Back"},
      {"an empty name keeps the number", {{"key", 32}, {"keyName", ""}}, LocalizedTextKey::Commun_Quit, "Commun_Quit"},
      {"the empty key by its data name", {{"key", 40}, {"keyName", "_Empty"}}, LocalizedTextKey::Empty, "_Empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TranslatedText reference = ReadReference(c.stored);
    EXPECT_EQ(reference.key, c.key);
    EXPECT_EQ(reference.keyName, c.keyName);
  }
}

TEST(TranslatedTextTest, WritingStoresTheKeysNameBesideItsNumber) {
  TranslatedText reference;
  reference.key = LocalizedTextKey::PopUp_Endless_Title;
  // Must not reach the output: the written name comes from `key`.
  reference.keyName = "stale";
  FieldContext context("test");
  const Json written = WriteJson(reference, context);
  // The key is written as its name as well, so reading has to accept a name here and not just the
  // numbers used above.
  EXPECT_EQ(written.at("key"), Json("PopUp_Endless_Title"));
  EXPECT_EQ(written.at("keyName"), Json("PopUp_Endless_Title"));
  EXPECT_EQ(ReadReference(written).key, LocalizedTextKey::PopUp_Endless_Title);
}

TEST(TranslatedTextTest, ItsTextIsTheCurrentLanguagesAtTheMomentItIsShown) {
  LocalizedWorld w;
  TranslatedText reference;
  reference.key = LocalizedTextKey::Commun_Back;
  EXPECT_EQ(reference.ToString(), "Back");
  // The same reference gives the new language's text without being told of the change.
  w.table.ChangeLanguage(AvailableLanguage::Italian);
  EXPECT_EQ(reference.ToString(), "Indietro");
}

// French has two entries and the first one wins. German gets null although English has a picture,
// so there is no fallback here.
TEST(TranslatedSpriteTest, APictureIsFoundOnlyForALanguageThatHasAnEntry) {
  TranslatedSprite set;
  set.spriteDataList = {{AvailableLanguage::French, SpriteRef("ui/lock")},
                        {AvailableLanguage::English, SpriteRef("ui/coin")},
                        {AvailableLanguage::French, SpriteRef("ui/panel")}};
  ASSERT_NE(set.GetSprite(AvailableLanguage::French), nullptr);
  EXPECT_EQ(set.GetSprite(AvailableLanguage::French)->name(), "ui/lock");
  EXPECT_EQ(set.GetSprite(AvailableLanguage::English)->name(), "ui/coin");
  EXPECT_EQ(set.GetSprite(AvailableLanguage::German), nullptr);
  EXPECT_EQ(set.GetSprite(AvailableLanguage::Italian), nullptr);
}

TEST(TranslatedSpriteTest, AssigningTheLanguagesStartsOverWithOneEmptyEntryPerLanguageInValueOrder) {
  TranslatedSprite set;
  // An entry from before, which must be gone afterwards: its picture would make the check for
  // empty sprites fail.
  set.spriteDataList = {{AvailableLanguage::Italian, SpriteRef("ui/lock")}};
  set.AssignsLanguages();
  // Stops the test on a wrong size, before the loop reads four entries by index.
  ASSERT_EQ(set.spriteDataList.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(set.spriteDataList[i].Language, kAllLanguages[i]);
    EXPECT_TRUE(set.spriteDataList[i].Sprite.empty());
  }
}

}  // namespace
}  // namespace dw::test
