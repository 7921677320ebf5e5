#include <gtest/gtest.h>

#include <fstream>

#include "admin/AdminLogin.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "platform/assets/DataTestSupport.hpp"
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
    login->passwordInput = Ref<ui::InputField>(input);
    login->menu = Ref<MenuGuiManager>(*menu);
    // As the kiosk menu binds it: Return in the field validates.
    input.onSubmit.AddListener([this](const std::string&) { login->OnValidationButtonPress(); });
    panel.SetActive(false);
    w.Step();
  }
  void Try(UiWorld& w, const std::string& password) {
    login->gameObject().SetActive(true);
    w.Step(2);
    w.Type(password);
    w.Tap(keys::kReturn);
  }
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
  for (const char* wrong : {"staff", "Staff only", "staff only ", ""}) {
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

}  // namespace
}  // namespace dw::test
