/*
 * Drives the staff login panel with simulated typing and Return presses, then reads which views
 * are active and what the wait text says. Login builds a small menu, the panel and a settings file
 * with the password's hash; Try opens the panel and submits one password through the field's
 * submit listener. The failure count and the lock's end are static members of AdminLogin, so each
 * fixture resets them. Time comes from a clock that the tests move by hand, so no lock is waited
 * out for real.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "admin/AdminLogin.hpp"
#include "localization/LocalizedTextKey.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/storage/AdminPassword.hpp"
#include "platform/storage/DeploymentSettings.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiWorld.hpp"

namespace dw::test {
namespace {

/// A settings view with the staff login over it, and the admin view the right password opens; the user's
/// settings file holds the hash of "staff only".
struct Login {
  explicit Login(UiWorld& w, const TempFolder& folder) {
    const std::optional<std::string> hash = AdminPassword::Hash("staff only");
    EXPECT_TRUE(hash);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // DeploymentSettings is given its path.
    std::ofstream(folder.path() / "settings.json") << Json{{"admin", {{"passwordHash", *hash}}}}.dump();
    settings = std::make_unique<DeploymentSettings>(folder.path() / "defaults.json", folder.path() / "settings.json");
    w.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
    GameObject& canvas = w.Element("Menu", {0, 0}, {600, 340});
    menu = &canvas.AddComponent<MenuGuiManager>();
    settingView = &w.Element("Settings", {0, 0}, {600, 340}, &canvas);
    adminView = &w.Element("Admin", {0, 0}, {600, 340}, &canvas);
    adminView->SetActive(false);
    menu->settingView = Ref<GameObject>(*settingView);
    menu->adminView = Ref<GameObject>(*adminView);
    GameObject& panel = w.Element("AdminLogin", {0, 0}, {400, 200}, settingView);
    GameObject& field = w.Element("Password", {0, 0}, {300, 60}, &panel);
    field.AddComponent<ui::Image>();
    auto& input = field.AddComponent<ui::InputField>();
    input.contentType = ui::ContentType::Password;
    input.textComponent = Ref<ui::Text>(w.Element("Text", {0, 0}, {280, 50}, &field).AddComponent<ui::Text>());
    login = &panel.AddComponent<AdminLogin>();
    // Static state: without this reset, wrong tries from an earlier test in the same process would
    // count towards this one's lock.
    AdminLogin::failures = 0;
    AdminLogin::lockedUntil = 0.0;
    // The lambda holds this object's address, so a Login must stay where it was built; a copy
    // would leave the panel reading the first one's clock.
    login->now = [this] { return clock; };
    login->waitText = Ref<ui::Text>(w.Element("Wait", {0, -80}, {380, 40}, &panel).AddComponent<ui::Text>());
    login->waitMessage.key = LocalizedTextKey::Admin_PopUpWait;
    login->passwordInput = Ref<ui::InputField>(input);
    login->menu = Ref<MenuGuiManager>(*menu);
    // As the kiosk menu binds it: Return in the field validates.
    input.onSubmit.AddListener([this](const std::string&) { login->OnValidationButtonPress(); });
    panel.SetActive(false);
    w.Step();
  }
  // Nothing here selects the field: the panel has to be ready for typing after the two frames.
  // Opening it again is needed because an ordinary wrong try closes it.
  void Try(UiWorld& w, const std::string& password) {
    login->gameObject().SetActive(true);
    w.Step(2);
    w.Type(password);
    w.Tap(keys::kReturn);
  }
  // Starts above the lockedUntil of 0, so the login is unlocked at first.
  double clock = 100.0;
  std::unique_ptr<DeploymentSettings> settings;
  MenuGuiManager* menu = nullptr;
  GameObject* settingView = nullptr;
  GameObject* adminView = nullptr;
  AdminLogin* login = nullptr;
};

TEST(AdminLogin, OnlyTheRightPasswordOpensTheAdminViewAndThePanelClosesAfterEveryTry) {
  UiWorld w;
  TempFolder folder;
  Login l(w, folder);
  // Each differs from the password by one letter's case or one trailing space, so neither may be
  // folded or trimmed away. Two failures stay below the three that lock, so the right password
  // after them is still checked.
  for (const char* wrong : {"Staff only", "staff only "}) {
    l.Try(w, wrong);
    EXPECT_FALSE(l.login->gameObject().activeFlag()) << wrong;
    EXPECT_FALSE(l.adminView->activeFlag()) << wrong;
    EXPECT_TRUE(l.settingView->activeFlag()) << wrong;
  }
  l.Try(w, "staff only");
  EXPECT_FALSE(l.login->gameObject().activeFlag());
  EXPECT_TRUE(l.adminView->activeFlag());
  EXPECT_FALSE(l.settingView->activeFlag());
  EXPECT_EQ(l.menu->backButton, &MenuGuiManager::SettingButtonPress);

  // Shown again, the panel is empty: nothing typed stays behind.
  l.login->gameObject().SetActive(true);
  w.Step(2);
  EXPECT_EQ(l.login->passwordInput->text(), "");
}

// Three wrong passwords in a row lock the login for 5 s, then 10 s, ...: the panel stays up and counts down, and
// while it is locked not even the right password is checked.
TEST(AdminLogin, WrongPasswordsInARowLockTheLoginForAGrowingTimeShownOnThePanel) {
  // The wait message is looked up by key, so this test needs the texts loaded. Declared before the
  // world, both outlive its scene.
  Resources resources{DASHWELL_TEST_DATA_DIR};
  LocalizationTable localization{LocalizedTextKeyNames()};
  localization.ChangeLanguage(AvailableLanguage::English);
  UiWorld w;
  TempFolder folder;
  Login l(w, folder);
  l.Try(w, "one");
  l.Try(w, "two");
  EXPECT_FALSE(l.login->gameObject().activeFlag());
  // An empty entry counts as a wrong try as well. It is the third, at clock 100, so the lock runs
  // until 105.
  l.Try(w, "");
  EXPECT_TRUE(l.login->gameObject().activeFlag()) << "the third wrong try keeps the panel up to show the wait";
  w.Step();
  ASSERT_TRUE(l.login->waitText->gameObject().activeFlag());
  EXPECT_NE(l.login->waitText->text.find("5 s"), std::string::npos) << l.login->waitText->text;

  w.Type("staff only");
  w.Tap(keys::kReturn);
  EXPECT_FALSE(l.adminView->activeFlag()) << "locked: the right password is not even checked";
  // The clock is now 103, which leaves 105 - 103 = 2 s.
  l.clock += 3.0;
  w.Step();
  EXPECT_NE(l.login->waitText->text.find("2 s"), std::string::npos) << l.login->waitText->text;

  // At 105.5 the first lock is over, so "four" is checked and fails; the new lock runs until
  // 115.5.
  l.clock += 2.5;
  w.Type("four");
  w.Tap(keys::kReturn);
  w.Step();
  EXPECT_NE(l.login->waitText->text.find("10 s"), std::string::npos) << "the next lock is longer";
  // 105.5 + 10.5 = 116, just past the second lock's end.
  l.clock += 10.5;
  w.Step();
  EXPECT_FALSE(l.login->waitText->gameObject().activeFlag());
  w.Type("staff only");
  w.Tap(keys::kReturn);
  EXPECT_TRUE(l.adminView->activeFlag());
  EXPECT_EQ(AdminLogin::failures, 0) << "the right password starts the count again";
}

}  // namespace
}  // namespace dw::test
