/*
 * Checks the display shown during a run: the points counter, the row of letters, the collectible
 * badge, the fader and which views are up at the start. Most tests build the GUI in code through
 * GuiWorld, change the game or level manager, and step the world so that the GUI and its animators
 * catch up. Pulses are observed as visits to the Pulse state of the test animator, which returns
 * to Idle by itself. Build already runs one frame, so the first refresh has happened before a test
 * looks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "GuiWorld.hpp"
#include "platform/framework/GUIManager.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

TEST(HudPoints, PointsShowRoundedHalvesToEven) {
  struct Case {
    float points;
    const char* shown;
  };
  // A tie goes to the even neighbour: 1.5 and 2.5 both give 2, while 12.51 is past the tie and
  // gives 13. -0.5 must read 0 without a minus sign, NaN reads 0, and 1e12f prints as the nearest
  // value a float can hold.
  const Case cases[] = {{0.0f, "0"},
                        {0.49f, "0"},
                        {0.5f, "0"},
                        {1.5f, "2"},
                        {2.5f, "2"},
                        {3.5f, "4"},
                        {12.5f, "12"},
                        {13.5f, "14"},
                        {12.51f, "13"},
                        {99.99f, "100"},
                        {-0.5f, "0"},
                        {-1.5f, "-2"},
                        {1e12f, "999999995904"},
                        {std::numeric_limits<float>::quiet_NaN(), "0"}};
  for (const Case& c : cases) EXPECT_EQ(ShownPointsText(c.points), c.shown) << "points " << c.points;
  // Infinity has no integer value and converting it directly is undefined in C++, so the result is
  // held at the largest 64-bit integer.
  EXPECT_EQ(ShownPoints(std::numeric_limits<float>::infinity()), std::numeric_limits<std::int64_t>::max());
}

TEST(HudPoints, TheCounterPulsesOnTheFirstRefreshAndThenOnlyWhenThePointsChange) {
  GuiWorld w;
  DWGUIManager& gui = w.Build();
  Animator& pulse = *gui.scoreAnimator;
  // The first frame refreshed from -1 to 0: one pulse.
  EXPECT_TRUE(pulse.IsInState("Pulse"));
  EXPECT_EQ(gui.scoreGameView->text, "0");
  // The Pulse clip lasts 0.1 seconds, so after half a second the animator is back in Idle unless
  // something triggered it again.
  w.world.StepSeconds(0.5);
  EXPECT_TRUE(pulse.IsInState("Idle")) << "an unchanged score must not pulse again";

  // 12.5 is a tie and shows 12; 13.5 further down is also a tie and shows 14.
  w.game->SetPoints(12.5f);
  w.world.Step();
  EXPECT_EQ(gui.scoreGameView->text, "12");
  EXPECT_TRUE(pulse.IsInState("Pulse"));
  w.world.StepSeconds(0.5);
  EXPECT_TRUE(pulse.IsInState("Idle"));

  w.game->SetPoints(13.5f);
  w.world.Step();
  EXPECT_EQ(gui.scoreGameView->text, "14");
  EXPECT_TRUE(pulse.IsInState("Pulse"));
}

TEST(HudLetters, AShortWordShowsDimLettersAndLeavesTheOtherSlotsInvisible) {
  GuiWorld w;
  LevelLetter word;
  for (const char* letter : {"letter_H", "letter_E", "letter_L", "letter_L", "letter_O"})
    word.letterList.emplace_back(std::string("sprites/common/") + letter);
  DWGUIManager& gui = w.Build({.letterSlots = 7, .letters = MakeAsset("LevelTestLetter", word)});
  GameObject& row = *gui.lettersContainer;
  // The image sits on a child of each slot, not on the slot itself, so it is looked up among the
  // children.
  auto image = [&](std::size_t i) {
    return row.transform().GetChild(i)->gameObject().GetComponentInChildren<ui::Image>(true);
  };
  for (std::size_t i = 0; i < 5; ++i) {
    // A letter not yet collected is white at 0.2 opacity; lighting it raises the opacity to 1.
    EXPECT_EQ(image(i)->color, (Color{1, 1, 1, 0.2f})) << "slot " << i;
    EXPECT_EQ(SpriteName(image(i)->sprite), SpriteName(word.letterList[i].Get())) << "slot " << i;
  }
  for (std::size_t i = 5; i < 7; ++i) EXPECT_EQ(image(i)->color.a, 0.0f) << "slot " << i;

  gui.ActiveLetter(0);
  // Slots are lit by position, not by letter: index 3 is the second L of HELLO.
  gui.ActiveLetter(3);
  EXPECT_EQ(image(0)->color, Color::White());
  EXPECT_EQ(image(3)->color, Color::White());
  EXPECT_EQ(image(1)->color.a, 0.2f);
  gui.ActiveLetter(9);  // past the row: nothing to light
  gui.ActiveLetter(-1);

  // A full set: the level manager's reward resets the row to dim letters.
  for (int i = 0; i < 5; ++i) w.level->NextLetter();
  // The row is checked after a second of frames, not straight after the fifth letter. The unused
  // slot must still be invisible, so the reset may not dim all seven alike.
  w.world.StepSeconds(1.0);
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(image(i)->color.a, 0.2f) << "slot " << i;
  EXPECT_EQ(image(6)->color.a, 0.0f);
}

TEST(HudLetters, TheNextLetterSlotFollowsTheLevelsCurrentLetter) {
  GuiWorld w;
  DWGUIManager& gui = w.Build();
  GameObject& row = *gui.lettersContainer;
  EXPECT_EQ(gui.GetNextLetterTransform(), row.transform().GetChild(0));
  w.level->NextLetter();
  w.level->NextLetter();
  // Two letters are collected, at indices 0 and 1, so the next one belongs in slot 2.
  EXPECT_EQ(gui.GetNextLetterTransform(), row.transform().GetChild(2));
}

TEST(HudLetters, MoreLettersThanSlotsIsLoggedAndTheRowShowsWhatFits) {
  GuiWorld w;
  // The capture starts before Build because the mismatch is logged while the GUI is being set up.
  LogCapture log;
  DWGUIManager& gui = w.Build({.letterSlots = 3});  // CITY has four letters
  EXPECT_TRUE(log.Contains("the level has 4 letters but the HUD row only 3 slots"));
  GameObject& row = *gui.lettersContainer;
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(row.transform().GetChild(i)->gameObject().GetComponentInChildren<ui::Image>(true)->color.a, 0.2f);
}

TEST(HudCollectible, TheBadgeAppearsAndPulsesWhenTheCollectibleIsPickedUp) {
  GuiWorld w;
  DWGUIManager& gui = w.Build();
  ASSERT_TRUE(w.level->GetCurrentCollectableObject());
  GameObject& badge = gui.collectibleAnimator->gameObject();
  EXPECT_FALSE(badge.activeFlag());
  EXPECT_EQ(SpriteName(gui.collectibleImage->sprite), SpriteName(w.level->GetCurrentCollectableObject()->sprite.Get()));
  EXPECT_EQ(gui.CollectibleImage(), &gui.collectibleImage->gameObject());

  w.level->CollectableObjectPickup();
  EXPECT_TRUE(badge.activeFlag());
  // The badge is switched on at once, but the animator needs a frame to act on its trigger.
  w.world.Step();
  EXPECT_TRUE(gui.collectibleAnimator->IsInState("Pulse"));
}

TEST(HudCollectible, ARunWithoutACollectibleShowsNoPicture) {
  GuiWorld w;
  DWGUIManager& gui = w.Build({.endless = true});  // endless runs hide no collectible
  EXPECT_FALSE(w.level->GetCurrentCollectableObject());
  EXPECT_EQ(gui.collectibleImage->sprite, nullptr);
  EXPECT_FALSE(gui.collectibleAnimator->gameObject().activeFlag());
}

TEST(HudViews, InitialisationShowsTheHudAndHidesEveryEndScreen) {
  GuiWorld w;
  DWGUIManager& gui = w.Build();
  EXPECT_TRUE(Shown(gui.gameView));
  for (const Ref<GameObject>* view :
       {&gui.pauseScreen, &gui.winScreen, &gui.gameOverNormalView, &gui.gameOverEndlessView, &gui.achivementScreen})
    EXPECT_FALSE(Shown(*view)) << (*view)->name;
  // The setup names the level City; the GUI uses the full record name.
  EXPECT_EQ(gui.levelName, "LevelCity");
  EXPECT_EQ(gui.collectableObjects.size(), 6u);
}

TEST(HudFader, FadesInRealTimeAndSwitchesItselfOffOnceClear) {
  GuiWorld w;
  DWGUIManager& gui = w.Build();
  ui::Image& cover = w.ImageIn(*gui.gameView, "Fader");
  cover.color = Color::Black();
  gui.fader = Ref<ui::Graphic>(cover);
  // The code-built GUI has no fader, so one is attached after Build and initialisation is run
  // again to put it in its starting state, switched off.
  gui.Initialize();
  EXPECT_FALSE(cover.gameObject().activeFlag());

  w.game->Pause();  // time stopped: the fade still runs
  gui.Fade(1.0f, 0.25f);
  EXPECT_TRUE(cover.gameObject().activeFlag());
  // Twice the fade's 0.25 seconds, so the cover is fully opaque by now and must remain active.
  w.world.StepSeconds(0.5);
  EXPECT_TRUE(cover.gameObject().activeFlag()) << "a covering fader stays on";
  gui.Fade(0.0f, 0.25f);
  // Only 0.1 of the 0.25 seconds has passed, so the cover is partly transparent and has to stay on
  // until the fade ends.
  w.world.StepSeconds(0.1);
  EXPECT_TRUE(cover.gameObject().activeFlag()) << "still fading";
  w.world.StepSeconds(0.5);
  EXPECT_FALSE(cover.gameObject().activeFlag()) << "a clear fader must not catch clicks";
}

TEST(HudPoints, TheBasePointsTextShowsThePointsWhenAGuiHasNoCounterOfItsOwn) {
  GuiWorld w;
  GameObject& object = w.scene().CreateDormantObject("BaseGUI");
  // Build is not used here, so no DWGUIManager takes part and the base class alone must write the
  // text. 13.5 gives 14, the same rounding as the game's own counter.
  GUIManager& base = object.AddComponent<GUIManager>();
  ui::Text& text = w.TextIn(object, "Points");
  base.pointsText = Ref<ui::Text>(text);
  w.scene().Wake(object);
  w.game = &w.scene().CreateObject("Game").AddComponent<DWGameManager>();
  w.game->SetPoints(13.5f);
  w.world.Step();
  EXPECT_EQ(text.text, "14");
}

}  // namespace
}  // namespace dw::test
