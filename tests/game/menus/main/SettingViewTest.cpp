/*
 * Drives the settings view in a menu world by clicking its controls, then checks the control, the
 * text beside it, the running sound and the JSON in the save store. A test opens a MenuWorld on
 * the fixture's folder and builds a Settings on top of it, which wakes the sound manager, the
 * music and last the view. A restart is a second MenuWorld on the same folder, opened after the
 * first has left its scope. Settings keeps a reference to its world, so it is declared after the
 * world and destroyed before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuWorld.hpp"
#include "core/DWBackgroundMusic.hpp"
#include "core/DWSoundManager.hpp"
#include "menus/main/SettingView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UiFactory.hpp"

namespace dw::test {
namespace {

// Sets nothing but the key, so the words shown come from the localization table and can change
// with the language.
TranslatedText Key(LocalizedTextKey key) {
  TranslatedText text;
  text.key = key;
  return text;
}

/// The settings view as the menu scene lays it out, its switches bound to the view's messages; the program's
/// sound manager and the menu music beside it.
struct Settings {
  // Objects whose components need fields are created dormant, filled in and only then woken, so no
  // component starts half wired. The sound manager wakes before the music, which the tests later
  // reach through the manager.
  explicit Settings(MenuWorld& w) : world(w), ui(w.scene(), ui::UiSkin::Load(DASHWELL_TEST_DATA_DIR)) {
    GameObject& soundObject = w.scene().CreateDormantObject("SoundManager");
    sounds = &soundObject.AddComponent<DWSoundManager>();
    w.scene().Wake(soundObject);
    GameObject& musicObject = w.scene().CreateDormantObject("Music");
    // A minute of silence outlasts the time these tests step through, so isPlaying turning false
    // comes from the switch and not from the end of the clip.
    musicObject.AddComponent<DWBackgroundMusic>().SoundClip = AudioClipRef(AudioClip::Silent("menu", 60.0f));
    w.scene().Wake(musicObject);
    w.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();

    GameObject& object = w.scene().CreateDormantObject("Settings", &w.ui.canvas->transform());
    object.AddComponent<ui::RectTransform>().SetSizeDelta({640, 360});
    view = &object.AddComponent<SettingView>();
    Transform& at = object.transform();
    music = &ui.CreateToggle(at, "Music", "Music", {{-150, 120}, {260, 50}}, true);
    musicText = &ui.CreateText(at, "MusicState", "", 24, {{150, 120}, {200, 50}});
    sfx = &ui.CreateToggle(at, "Sfx", "Sound effects", {{-150, 60}, {260, 50}}, true);
    sfxText = &ui.CreateText(at, "SfxState", "", 24, {{150, 60}, {200, 50}});
    gender = &ui.CreateToggle(at, "Gender", "Character", {{-150, 0}, {260, 50}}, true);
    genderText = &ui.CreateText(at, "GenderState", "", 24, {{150, 0}, {200, 50}});
    language = &ui.CreateButton(at, "Language", "Language", {{0, -60}, {260, 50}});
    admin = &ui.CreateButton(at, "Admin", "Admin", {{0, -120}, {200, 40}}).gameObject();
    // The panel lies over the middle of the view, where the gender switch and the language button
    // are, so it starts inactive and stays out of the way of clicks.
    popUp = &ui.CreateElement(at, "AdminLogin", {{0, 0}, {300, 200}});
    popUp->SetActive(false);
    // Bind targets the object of `view`, so these calls have to come after the view is created.
    Bind(music->onValueChanged, "OnMusiqueTogglePress");
    Bind(sfx->onValueChanged, "OnSFXTogglePress");
    Bind(gender->onValueChanged, "OnGenderTogglePress");
    Bind(language->onClick, "OnLanguageButtonPress");

    view->musiqueToggle = music;
    view->musiqueOptionText = musicText;
    view->sfxToggle = sfx;
    view->sfxOptionText = sfxText;
    view->languageButton = language;
    view->genderToggle = gender;
    view->genderOptionText = genderText;
    view->OnText = Key(LocalizedTextKey::OptionScreen_On);
    view->OffText = Key(LocalizedTextKey::OptionScreen_Off);
    view->boyText = Key(LocalizedTextKey::ProfilScreen_Boy);
    view->girlText = Key(LocalizedTextKey::ProfilScreen_Girl);
    view->selectSound = AudioClipRef(SelectClip());
    view->backSound = AudioClipRef(BackClip());
    view->PopUp = popUp;
    view->AdminButton = admin;
    // Waking comes last because the view shows the stored settings when it opens and needs its
    // controls and texts by then. The step runs its first frame.
    w.scene().Wake(object);
    w.Step();
  }

  // Works for both the switches' onValueChanged and the button's onClick, since it needs no more
  // than a savedCalls list. The handler is stored by name, so a misspelt message still compiles.
  template <class E>
  void Bind(E& event, const char* message) {
    event.savedCalls.push_back({Ref<GameObject>(&view->gameObject()), message});
  }
  /// A click on a control, as the player makes it.
  void Click(const ui::Selectable& control) { world.ui.Click(control.ScreenCenter() - world.ui.Screen({0, 0})); }
  /// Closes and opens the view again.
  void Reopen() {
    // Going inactive and active again makes the view run its opening code within the same world,
    // without a restart.
    view->gameObject().SetActive(false);
    view->gameObject().SetActive(true);
    world.Step();
  }

  MenuWorld& world;
  ui::UiFactory ui;
  DWSoundManager* sounds = nullptr;
  SettingView* view = nullptr;
  ui::Toggle* music = nullptr;
  ui::Toggle* sfx = nullptr;
  ui::Toggle* gender = nullptr;
  ui::Text* musicText = nullptr;
  ui::Text* sfxText = nullptr;
  ui::Text* genderText = nullptr;
  ui::Button* language = nullptr;
  GameObject* admin = nullptr;
  GameObject* popUp = nullptr;
};

class SettingViewTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture for each test, so every test starts from its own folder, while
  // two worlds inside one test share the save file.
  TempFolder folder;
};

TEST_F(SettingViewTest, TheLanguageButtonStepsThroughTheFourLanguagesBackToTheFirstAndTheChoiceSurvivesARestart) {
  struct Step {
    AvailableLanguage language;
    const char* onText;
  };
  // The order is the cycle itself: it begins with the language after English, where a first start
  // stands, and ends on English again.
  const std::vector<Step> steps = {{AvailableLanguage::German, "An"},
                                   {AvailableLanguage::Italian, "Sì"},
                                   {AvailableLanguage::French, "Oui"},
                                   {AvailableLanguage::English, "On"}};
  {
    MenuWorld w(folder);
    Settings settings(w);
    ASSERT_EQ(w.localization.currentLanguage(), AvailableLanguage::English);
    EXPECT_EQ(settings.musicText->text, "On");
    for (const Step& step : steps) {
      settings.Click(*settings.language);
      EXPECT_EQ(w.localization.currentLanguage(), step.language);
      // The view's counter and the stored JSON both hold the numeric value of the language, so
      // reordering the enum would change what an existing save means.
      EXPECT_EQ(settings.view->counter, static_cast<int>(step.language));
      EXPECT_EQ(w.store.LoadJson(SettingView::kCurrentLanguageKey), Json(static_cast<int>(step.language)));
      EXPECT_EQ(settings.musicText->text, step.onText) << "the option texts follow the language at once";
      EXPECT_EQ(settings.sfxText->text, step.onText);
    }
    // From English, three more clicks pass German and Italian and stop on French, so the value
    // left in the store differs from the one a first start has.
    settings.Click(*settings.language);
    settings.Click(*settings.language);
    settings.Click(*settings.language);
    ASSERT_EQ(w.localization.currentLanguage(), AvailableLanguage::French);
    EXPECT_EQ(settings.genderText->text, "Garçon");
  }
  // No Settings is built in this world, so the value read comes from the save file and not from a
  // view that has just written it.
  MenuWorld restarted(folder);
  EXPECT_EQ(restarted.store.LoadJson(SettingView::kCurrentLanguageKey), Json(1)) << "French is kept as its value";
}

TEST_F(SettingViewTest, TheMusicSwitchStopsTheMusicAtOnceAndStaysOffAfterARestart) {
  {
    MenuWorld w(folder);
    Settings settings(w);
    EXPECT_TRUE(settings.music->isOn());
    ASSERT_NE(settings.sounds->GetBackgroundMusic(), nullptr);
    EXPECT_TRUE(settings.sounds->GetBackgroundMusic()->isPlaying());
    settings.Click(*settings.music);
    EXPECT_FALSE(settings.sounds->GetBackgroundMusic()->isPlaying());
    EXPECT_EQ(settings.musicText->text, "Off");
    EXPECT_EQ(w.Playing("select"), 1);
  }
  // The music is created anew here and has to stay silent from the start because of the stored
  // setting, with no click involved.
  MenuWorld restarted(folder);
  Settings settings(restarted);
  EXPECT_FALSE(settings.music->isOn()) << "the switch shows the stored setting";
  EXPECT_EQ(settings.musicText->text, "Off");
  EXPECT_FALSE(settings.sounds->GetBackgroundMusic()->isPlaying());
  EXPECT_TRUE(settings.sfx->isOn());
  EXPECT_EQ(settings.sfxText->text, "On");
  // The source still exists while the music is off, so one click is enough to make it play again.
  settings.Click(*settings.music);
  EXPECT_TRUE(settings.sounds->GetBackgroundMusic()->isPlaying());
}

TEST_F(SettingViewTest, TheEffectsSwitchSilencesTheMenuButNotTheMusic) {
  MenuWorld w(folder);
  Settings settings(w);
  settings.Click(*settings.sfx);
  EXPECT_EQ(w.Playing("select"), 1) << "the click sounds before the effects go off";
  EXPECT_FALSE(settings.sounds->Settings.SfxOn);
  EXPECT_EQ(settings.sfxText->text, "Off");
  // Both switches are stored together in one object, so saving the effects setting has to carry
  // the music setting along unchanged.
  EXPECT_EQ(w.store.LoadJson(DWSoundManager::kSoundSettingsKey), (Json{{"MusicOn", true}, {"SfxOn", false}}));
  // Half a second outlasts the 0.2 second clip, so the click that was heard before is gone and the
  // count of 0 below speaks for the language button alone.
  w.ui.world().StepSeconds(0.5);
  settings.Click(*settings.language);
  EXPECT_EQ(w.Playing("select"), 0) << "with effects off the buttons are silent";
  EXPECT_TRUE(settings.sounds->GetBackgroundMusic()->isPlaying());
  // This press is handled while the effects are still off, so it makes no sound itself and the one
  // clip counted below belongs to the language button.
  settings.Click(*settings.sfx);
  EXPECT_TRUE(settings.sounds->Settings.SfxOn);
  settings.Click(*settings.language);
  EXPECT_EQ(w.Playing("select"), 1) << "with effects on again the buttons are heard";
}

TEST_F(SettingViewTest, TheGenderSwitchStoresTheRunnerAndShowsItWhenTheViewOpens) {
  {
    MenuWorld w(folder);
    Settings settings(w);
    EXPECT_TRUE(settings.gender->isOn()) << "a first start plays the boy";
    EXPECT_EQ(settings.genderText->text, "Boy");
    settings.Click(*settings.gender);
    EXPECT_EQ(PlayerData::GetGender(), Gender::Women);
    EXPECT_EQ(settings.genderText->text, "Girl");
    EXPECT_EQ(w.store.LoadJson(PlayerData::kGenderKey), Json("Women"));
  }
  // Opening the world calls PlayerData::LoadSaveData, which brings the gender back from the file
  // before the view is built.
  MenuWorld restarted(folder);
  Settings settings(restarted);
  EXPECT_FALSE(settings.gender->isOn());
  EXPECT_EQ(settings.genderText->text, "Girl");
  // Changes the stored gender behind the view's back; the switch is checked only after the view
  // has been opened again.
  PlayerData::SetGender(Gender::Men);
  settings.Reopen();
  EXPECT_TRUE(settings.gender->isOn()) << "opening the view reads the stored gender again";
  EXPECT_EQ(settings.genderText->text, "Boy");
}

TEST_F(SettingViewTest, OpeningTheViewHidesTheAdminButtonAndItsPressOpensTheLoginPanel) {
  MenuWorld w(folder);
  Settings settings(w);
  // Settings leaves the admin button active, so finding it inactive here shows that opening the
  // view hid it.
  EXPECT_FALSE(settings.admin->activeFlag());
  settings.admin->SetActive(true);
  settings.Reopen();
  EXPECT_FALSE(settings.admin->activeFlag());
  // Called directly because Settings binds no message to the admin button, which is hidden at this
  // point anyway.
  settings.view->OnAdminButtonPress();
  EXPECT_TRUE(settings.popUp->activeFlag());
  EXPECT_EQ(w.Playing("select"), 1);
}

}  // namespace
}  // namespace dw::test
