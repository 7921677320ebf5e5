/*
 * Checks the two components that change a UI image's picture with the language: ImageLocalizer,
 * with one picture per language, and ImageFauxFixLocalizator, with a list of frames per language.
 * The worlds build an object while it is dormant, wake it, and leave the test to switch languages
 * through `table`, starting from English. What the image shows is compared by the short file name
 * that ShownFile cuts from the sprite's path.
 */
#include <gtest/gtest.h>

#include <string>

#include "LocalizedWorld.hpp"
#include "localization/ImageFauxFixLocalizator.hpp"
#include "localization/ImageLocalizer.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/ui/Image.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

/// The file of the picture an image shows ("ui/coin" for data/ui/coin.svg), or "" without one.
std::string ShownFile(const ui::Image& image) {
  if (!image.sprite) return "";
  std::string path = image.sprite->name();
  // The last "/ui/" counts, so folders further up the path do not matter: ".../data/ui/coin.svg"
  // becomes "ui/coin.svg" and then "ui/coin". A path without that folder is kept whole, apart from
  // its extension.
  const std::size_t data = path.rfind("/ui/");
  path = data == std::string::npos ? path : path.substr(data + 1);
  return path.substr(0, path.rfind('.'));
}

// Adds the test data's resources to the localized world, so that names such as "ui/coin" lead to
// real pictures.
struct PictureWorld : LocalizedWorld {
  Resources resources{DASHWELL_TEST_DATA_DIR};

  // The image and the list of pictures are in place before the object wakes, so the first picture
  // is already chosen when this returns.
  ImageLocalizer& Sign(std::vector<TranslatedSprite::Entry> entries) {
    GameObject& sign = world.scene().CreateDormantObject("Sign");
    sign.AddComponent<ui::Image>();
    ImageLocalizer& localizer = sign.AddComponent<ImageLocalizer>();
    localizer._spriteDataList = std::move(entries);
    world.scene().Wake(sign);
    return localizer;
  }
};

// English stands second in the list, which shows that the default picture is found by its language
// and not by its position. Italian has no entry and falls back to it.
TEST(ImageLocalizerTest, ShowsTheCurrentLanguagesPictureAndTheDefaultOneWhereALanguageHasNone) {
  PictureWorld w;
  ImageLocalizer& sign = w.Sign({{AvailableLanguage::French, SpriteRef("ui/lock")},
                                 {AvailableLanguage::English, SpriteRef("ui/coin")},
                                 {AvailableLanguage::German, SpriteRef("ui/panel")}});
  const ui::Image& image = *sign.GetComponent<ui::Image>();
  EXPECT_EQ(ShownFile(image), "ui/coin");
  w.table.ChangeLanguage(AvailableLanguage::German);
  EXPECT_EQ(ShownFile(image), "ui/panel");
  w.table.ChangeLanguage(AvailableLanguage::Italian);
  EXPECT_EQ(ShownFile(image), "ui/coin");
  w.table.ChangeLanguage(AvailableLanguage::French);
  EXPECT_EQ(ShownFile(image), "ui/lock");
}

// The list has neither the default English nor German, so both waking and the first switch find
// nothing, yet the message is counted once. Italian then shows that the localizer still works
// after a miss.
TEST(ImageLocalizerTest, WithoutAnyFittingPictureTheImageKeepsItsOwnAndTheGapIsLoggedOnce) {
  PictureWorld w;
  LogCapture log;
  GameObject& sign = w.world.scene().CreateDormantObject("Sign");
  sign.AddComponent<ui::Image>().sprite = SpriteRef("ui/header").Get();
  sign.AddComponent<ImageLocalizer>()._spriteDataList = {{AvailableLanguage::Italian, SpriteRef("ui/lock")}};
  w.world.scene().Wake(sign);
  EXPECT_EQ(ShownFile(*sign.GetComponent<ui::Image>()), "ui/header");
  w.table.ChangeLanguage(AvailableLanguage::German);
  EXPECT_EQ(ShownFile(*sign.GetComponent<ui::Image>()), "ui/header");
  EXPECT_EQ(log.Count("'Sign' has no picture"), 1);
  w.table.ChangeLanguage(AvailableLanguage::Italian);
  EXPECT_EQ(ShownFile(*sign.GetComponent<ui::Image>()), "ui/lock");
}

// With two English entries the two methods meet different ones: SetSprite changes index 2, while
// GetSprite goes on returning the coin at index 0.
TEST(ImageLocalizerTest, SetSpriteReplacesTheLanguagesLastEntryAndGetSpriteReadsTheFirst) {
  PictureWorld w;
  ImageLocalizer& sign = w.Sign({{AvailableLanguage::English, SpriteRef("ui/coin")},
                                 {AvailableLanguage::French, SpriteRef("ui/lock")},
                                 {AvailableLanguage::English, SpriteRef("ui/panel")}});
  sign.SetSprite(AvailableLanguage::English, SpriteRef("ui/header"));
  ASSERT_EQ(sign._spriteDataList.size(), 3u);
  EXPECT_EQ(sign._spriteDataList[0].Sprite.name(), "ui/coin");
  EXPECT_EQ(sign._spriteDataList[1].Sprite.name(), "ui/lock");
  EXPECT_EQ(sign._spriteDataList[2].Sprite.name(), "ui/header");
  EXPECT_EQ(sign.GetSprite(AvailableLanguage::English)->name(), "ui/coin");
  // A language without an entry gets a new one at the end of the list.
  sign.SetSprite(AvailableLanguage::Italian, SpriteRef("ui/checkmark"));
  EXPECT_EQ(sign._spriteDataList.back().Language, AvailableLanguage::Italian);
  // Unlike the picture shown on the image, this lookup does not fall back to the default language.
  EXPECT_EQ(sign.GetSprite(AvailableLanguage::German), nullptr);
}

/// A localized animation: two frames per language, on an image of the same object.
struct AnimatedSignWorld : PictureWorld {
  // Italian gets a single frame, unlike the other three, so that a switch to a shorter list can be
  // tested.
  AnimatedSignWorld() {
    GameObject& sign = world.scene().CreateDormantObject("AnimatedSign");
    image = &sign.AddComponent<ui::Image>();
    animation = &sign.AddComponent<ImageFauxFixLocalizator>();
    animation->image = Ref<ui::Image>(*image);
    animation->spritesFR = {SpriteRef("ui/lock"), SpriteRef("ui/panel")};
    animation->spritesEN = {SpriteRef("ui/coin"), SpriteRef("ui/header")};
    animation->spritesGR = {SpriteRef("ui/checkmark"), SpriteRef("ui/toggle_box")};
    animation->spritesIT = {SpriteRef("ui/list_item")};
    world.scene().Wake(sign);
  }
  ui::Image* image = nullptr;
  ImageFauxFixLocalizator* animation = nullptr;
};

// With a time scale of 0 game time stands still, so only real time can bring the next frame. Each
// step of 0.1 seconds moves one frame on, and the third picture is the first again.
TEST(ImageFauxFixLocalizatorTest, PlaysTheCurrentLanguagesFramesInRealTimeWhileTheGameIsStopped) {
  AnimatedSignWorld w;
  EXPECT_EQ(ShownFile(*w.image), "ui/coin");
  w.world.clock().timeScale = 0.0f;
  w.world.StepSeconds(0.1);
  EXPECT_EQ(ShownFile(*w.image), "ui/header");
  w.world.StepSeconds(0.1);
  EXPECT_EQ(ShownFile(*w.image), "ui/coin");
}

TEST(ImageFauxFixLocalizatorTest, ALanguageChangeSwitchesTheFramesAndTheCountGoesOn) {
  AnimatedSignWorld w;
  w.world.StepSeconds(0.1);
  // `index` is the number of the frame to show next: the coin and the header have been shown, so
  // it is 2, one past the end. The next step therefore starts again at frame 0, now from the
  // German list.
  EXPECT_EQ(w.animation->index, 2);
  w.table.ChangeLanguage(AvailableLanguage::German);
  w.world.StepSeconds(0.1);
  EXPECT_EQ(ShownFile(*w.image), "ui/checkmark");
  // Switched off and on again, it goes on with the next frame instead of starting over.
  w.animation->SetEnabled(false);
  w.world.StepSeconds(0.5);
  // Switching on shows the next frame at once, without waiting for a step.
  w.animation->SetEnabled(true);
  EXPECT_EQ(ShownFile(*w.image), "ui/toggle_box");
  w.table.ChangeLanguage(AvailableLanguage::Italian);
  w.world.StepSeconds(0.1);
  EXPECT_EQ(ShownFile(*w.image), "ui/list_item");
}

// After both 7 and 0 the list in use is still the English pair set on waking.
TEST(ImageFauxFixLocalizatorTest, AValueThatIsNoLanguageKeepsTheFramesInUse) {
  AnimatedSignWorld w;
  w.animation->UseFramesOf(static_cast<AvailableLanguage>(7));
  ASSERT_EQ(w.animation->sprites.size(), 2u);
  EXPECT_EQ(w.animation->sprites[0].name(), "ui/coin");
  w.animation->UseFramesOf(static_cast<AvailableLanguage>(0));
  EXPECT_EQ(w.animation->sprites[1].name(), "ui/header");
}

// An empty list has no frame to show, so the count must stand still and the image keeps its last
// picture. The 0.3 seconds would otherwise be enough for several frames.
TEST(ImageFauxFixLocalizatorTest, ALanguageWithoutFramesShowsNothingNew) {
  AnimatedSignWorld w;
  w.animation->spritesGR.clear();
  w.table.ChangeLanguage(AvailableLanguage::German);
  const int counted = w.animation->index;
  w.world.StepSeconds(0.3);
  EXPECT_EQ(w.animation->index, counted);
  EXPECT_EQ(ShownFile(*w.image), "ui/coin");
}

}  // namespace
}  // namespace dw::test
