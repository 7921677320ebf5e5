/*
 * Checks what start-up does before the first menu: the language it chooses and stores, the
 * resolution it asks for, and the way it opens the next scene. The language and resolution rules
 * are called directly with tables of cases. The scene tests write a small Startup scene as JSON,
 * load it, then look at the store, display, log and scene it left behind. Display, device language
 * and log switch are static state, so the fixture sets them up before a scene loads and resets
 * them afterwards.
 */
#include <gtest/gtest.h>

#include <optional>

#include "LoadingWorld.hpp"
#include "core/DWSoundManager.hpp"
#include "localization/LocalizedTextKey.hpp"
#include "menus/startup/Startup.hpp"
#include "menus/startup/StartupLanguage.hpp"
#include "platform/framework/DeviceLanguage.hpp"
#include "platform/framework/ScreenMode.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/PlayerData.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

// French, English and German texts only: Italian is not offered by this table.
constexpr const char* kThreeLanguages = "Key,French,English,German\nCommun_Quit,Quitter,Quit,Beenden\n";

LocalizationSettings Settings() {
  LocalizationSettings settings;
  settings.defaultLanguage = AvailableLanguage::English;
  return settings;
}

/// A desktop whose display mode is `resolution`; remembers what the game asked for.
class FakeDisplay : public ScreenMode::Backend {
 public:
  // ScreenMode is handed a plain pointer to this object, so the destructor has to reset it;
  // otherwise later calls would reach a destroyed display.
  explicit FakeDisplay(PixelSize resolution) : resolution_(resolution) { ScreenMode::Install(this); }
  ~FakeDisplay() override { ScreenMode::Reset(); }
  [[nodiscard]] PixelSize CurrentResolution() const override { return resolution_; }
  void SetResolution(PixelSize size, bool fullScreen) override {
    asked = size;
    askedFullScreen = fullScreen;
  }
  PixelSize asked;
  bool askedFullScreen = false;

 private:
  PixelSize resolution_;
};

// Reads the raw JSON instead of asking the game, and gives nullopt both for a missing key and for
// a value that is not an integer. Comparing the result with a number therefore fails in either
// case.
std::optional<int> StoredLanguage(SaveStore& saves) {
  std::optional<Json> value = saves.LoadJson(kCurrentLanguageKey);
  if (!value || !value->is_number_integer()) return std::nullopt;
  return value->get<int>();
}

// An empty `stored` means a first start with nothing saved. `storedAfter` is the number expected
// in the store once the choice is made.
struct LanguageCase {
  const char* story;
  std::optional<int> stored;
  const char* device;
  AvailableLanguage expected;
  int storedAfter;
};

TEST(StartupLanguageTest, TheStoredLanguageWinsElseTheDevicesIfOfferedElseEnglish) {
  const LanguageCase cases[] = {
      {"first start on a German device", std::nullopt, "German", AvailableLanguage::German, 3},
      {"first start on a French device", std::nullopt, "French", AvailableLanguage::French, 1},
      {"a language the table does not offer", std::nullopt, "Italian", AvailableLanguage::English, 2},
      {"a language the game does not know", std::nullopt, "Japanese", AvailableLanguage::English, 2},
      {"a device that names no language", std::nullopt, "Unknown", AvailableLanguage::English, 2},
      {"a stored language beats the device's", 1, "German", AvailableLanguage::French, 1},
      {"a stored language the table lacks is kept", 4, "German", AvailableLanguage::Italian, 4},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.story);
    // A new store for each case: the language written by the previous case would otherwise count
    // as stored and beat the device's.
    SaveStore saves{""};
    LocalizationTable table{LocalizedTextKeyNames()};
    ASSERT_TRUE(table.Load(Settings(), kThreeLanguages, "Texts.csv"));
    if (c.stored) saves.Save(kCurrentLanguageKey, *c.stored);
    // Choosing also writes. An Italian device with nothing stored gets English and leaves 2
    // behind, while a stored 4 stays 4 although this table has no Italian.
    EXPECT_EQ(ChooseStartupLanguage(&saves, &table, c.device), c.expected);
    EXPECT_EQ(StoredLanguage(saves), c.storedAfter);
  }
}

TEST(StartupLanguageTest, AnUnreadableStoredLanguageIsSetAsideAndChosenAfresh) {
  LogCapture log;
  SaveStore saves{""};
  LocalizationTable table{LocalizedTextKeyNames()};
  ASSERT_TRUE(table.Load(Settings(), kThreeLanguages, "Texts.csv"));
  // An integer that is no known language, a string and an array. Each overwrites the 3 left by the
  // round before, so every round starts from an unreadable value.
  for (const char* bad : {"7", "\"Klingon\"", "[1]"}) {
    SCOPED_TRACE(bad);
    saves.SaveJson(kCurrentLanguageKey, Json::parse(bad));
    EXPECT_EQ(ChooseStartupLanguage(&saves, &table, "German"), AvailableLanguage::German);
    EXPECT_EQ(StoredLanguage(saves), 3);
  }
  EXPECT_TRUE(saves.TakeProblem().has_value());
}

TEST(StartupResolutionTest, TheGameRendersAtThreeQuartersOfTheDevicesResolution) {
  // Fractions are dropped, not rounded: 1366 x 0.75 = 1024.5 gives 1024, and 1001 x 0.75 = 750.75
  // gives 750.
  const std::pair<PixelSize, PixelSize> cases[] = {
      {{1920, 1080}, {1440, 810}}, {{1280, 720}, {960, 540}}, {{2560, 1440}, {1920, 1080}},
      {{1366, 768}, {1024, 576}},  {{1001, 3}, {750, 2}},
  };
  for (const auto& [device, rendered] : cases) {
    EXPECT_EQ(Startup::StartupResolution(device), rendered) << device.width << "x" << device.height;
  }
}

class StartupSceneTest : public ::testing::Test, public LoadingWorld {
 protected:
  // The members are already constructed here, so the table can be loaded. EXPECT_TRUE is used
  // because ASSERT_TRUE returns from the function, which a constructor does not allow.
  StartupSceneTest() {
    data.Write("scenes/Startup.json", R"({"objects": [{"name": "Startup", "components": [{"type": "Startup",
        "fields": {"SceneName": "Menu", "LoadingSceneMode": 1, "logEnable": true}}]}]})");
    EXPECT_TRUE(table.Load(Settings(), kThreeLanguages, "Texts.csv"));
    DeviceLanguage::SetOverride("German");
  }
  ~StartupSceneTest() override {
    DeviceLanguage::SetOverride("");
    // LoggingFollowsTheSwitch leaves logging off, which would silence the tests that run after it.
    Log::SetEnabled(true);
  }
  SaveStore saves{""};
  GameServices services;
  LocalizationTable table{LocalizedTextKeyNames()};
  FakeDisplay display{{1920, 1080}};
};

TEST_F(StartupSceneTest, StartUpPreparesTheGameThenOpensTheMenuThroughTheLoadingScreen) {
  // Must exist before the scene loads, since the sign-in result is logged during the load.
  LogCapture log;
  ASSERT_TRUE(scenes->LoadSceneImmediately("Startup"));
  // The display: three quarters of a 1920 x 1080 desktop, full screen, aiming at 60 frames per second.
  EXPECT_EQ(display.asked, (PixelSize{1440, 810}));
  EXPECT_TRUE(display.askedFullScreen);
  EXPECT_EQ(ScreenMode::frameRateCap(), 60);
  // The progress store is loaded (and its missing keys written), a sound manager serves the program.
  EXPECT_TRUE(saves.Has(PlayerData::kGenderKey));
  EXPECT_TRUE(saves.Has(PlayerData::kPlayerLevelDataListKey));
  EXPECT_NE(DWSoundManager::Instance(), nullptr);
  // The sign-in is not waited for; its result is logged.
  EXPECT_TRUE(GameServices::Instance().IsSignedIn());
  EXPECT_TRUE(log.Contains("Login Success"));
  // The choice has to reach the table in use as well as the store, which is checked next.
  EXPECT_EQ(table.currentLanguage(), AvailableLanguage::German);
  EXPECT_EQ(StoredLanguage(saves), 3);
  EXPECT_EQ(LoadingSceneManager::sceneToLoad(), "Menu");
  EXPECT_FALSE(DWLoadingSceneManager::loadOneTime());

  // So far the menu has just been requested; the loading scene comes first, so the change is given
  // several frames.
  ASSERT_TRUE(StepUntilScene("Menu", 20));
  EXPECT_EQ(loadingScenesOpened(), 1);
  // The sound manager goes along to the menu.
  EXPECT_NE(world.scene().Find(DWSoundManager::kTypeName), nullptr);
}

TEST_F(StartupSceneTest, LoggingFollowsTheSwitch) {
  LogCapture log;
  // Replaces the scene file written by the fixture, so it has to come before the load.
  data.Write("scenes/Startup.json", R"({"objects": [{"name": "Startup", "components": [{"type": "Startup",
      "fields": {"SceneName": "Menu", "LoadingSceneMode": 0, "logEnable": false}}]}]})");
  ASSERT_TRUE(scenes->LoadSceneImmediately("Startup"));
  EXPECT_FALSE(Log::Enabled());
  // Mode 0 opens the menu directly.
  world.Step();
  EXPECT_EQ(world.scene().name(), "Menu");
  EXPECT_EQ(loadingScenesOpened(), 0);
}

TEST_F(StartupSceneTest, AStartUpWithoutASceneSaysSo) {
  LogCapture log;
  data.Write("scenes/Startup.json", R"({"objects": [{"name": "Startup", "components": [{"type": "Startup"}]}]})");
  ASSERT_TRUE(scenes->LoadSceneImmediately("Startup"));
  EXPECT_TRUE(log.Contains("names no scene to open"));
  // One frame is enough for a direct opening, as the test above shows, so three would reveal an
  // unwanted scene change.
  world.Step(3);
  EXPECT_EQ(world.scene().name(), "Startup");
}

}  // namespace
}  // namespace dw::test
