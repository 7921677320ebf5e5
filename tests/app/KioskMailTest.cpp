// The export mail as staff send it from the kiosk's admin screen, in a real window with SDL's event queue: clicks
// on the settings, the admin button, the recipient field and the send button, the staff password and the recipient
// typed as text, to a real mail server on the loopback that requires STARTTLS and a login.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <memory>

#include "WindowGame.hpp"
#include "admin/AdminView.hpp"
#include "platform/render/Screen.hpp"
#include "platform/storage/AdminPassword.hpp"
#include "platform/ui/RectTransform.hpp"
#include "progress/LeaderBoardData.hpp"
#include "support/LoopbackSmtpServer.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {
namespace {

constexpr const char* kSender = "kiosk@stand.test";
constexpr const char* kSmtpPassword = "c0rrect-h0rse";
constexpr const char* kStaffPassword = "staff-only-2027";

/// The staff's settings file for the game about to open ($XDG_CONFIG_HOME/dashwell/settings.json, readable by its
/// owner only), until the end of the test.
class StaffSettings {
 public:
  explicit StaffSettings(const nlohmann::json& settings) {
    std::filesystem::create_directories(folder.path() / "dashwell");
    const std::filesystem::path file = folder.path() / "dashwell" / "settings.json";
    std::ofstream(file) << settings.dump();
    chmod(file.c_str(), 0600);
    const char* before = std::getenv("XDG_CONFIG_HOME");
    had_ = before != nullptr;
    before_ = before ? before : "";
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
  }
  ~StaffSettings() {
    if (had_)
      setenv("XDG_CONFIG_HOME", before_.c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
  }
  StaffSettings(const StaffSettings&) = delete;
  StaffSettings& operator=(const StaffSettings&) = delete;

  TempFolder folder;

 private:
  bool had_ = false;
  std::string before_;
};

/// A left click on the middle of `object` as the window shows it.
void Click(WindowGame& game, const GameObject& object) {
  const ui::Rect r = object.GetComponent<ui::RectTransform>()->screenBounds();
  int width = 0, height = 0;
  SDL_GetWindowSize(game.window(), &width, &height);
  const PixelSize drawn = Screen::size();
  const float sx = static_cast<float>(width) / static_cast<float>(drawn.width);
  const float sy = static_cast<float>(height) / static_cast<float>(drawn.height);
  const int x = static_cast<int>((r.x + r.width * 0.5f) * sx);
  const int y = height - static_cast<int>((r.y + r.height * 0.5f) * sy);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = SDL_GetWindowID(game.window());
  motion.motion.x = x;
  motion.motion.y = y;
  SDL_PushEvent(&motion);
  game.Step();
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(game.window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    game.Step();
  }
}

/// Text typed on the keyboard, as SDL reports it.
void Type(WindowGame& game, const std::string& text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = SDL_GetWindowID(game.window());
  std::snprintf(e.text.text, sizeof e.text.text, "%s", text.c_str());
  SDL_PushEvent(&e);
  game.Step();
}

GameObject& Object(WindowGame& game, const char* path) {
  GameObject* object = game.scene().Find(path);
  if (!object) throw std::runtime_error(std::string("no ") + path + " in the kiosk menu");
  return *object;
}

/// The text `child` of the pop-up shown over the admin view (empty when none is open).
std::string PopUpText(AdminView& view, const char* child) {
  for (PopUp* popUp : view.gameObject().GetComponentsInChildren<PopUp>())
    if (Transform* text = popUp->transform().Find(child))
      if (auto* label = text->gameObject().GetComponent<ui::Text>()) return label->text;
  return {};
}

/// Clicks the OK of the pop-up over the admin view.
void CloseThePopUp(WindowGame& game, AdminView& view) {
  const std::vector<PopUp*> open = view.gameObject().GetComponentsInChildren<PopUp>();
  ASSERT_EQ(open.size(), 1u);
  Click(game, open[0]->transform().Find("Panel/Ok")->gameObject());
  game.Step(2);
  EXPECT_TRUE(view.gameObject().GetComponentsInChildren<PopUp>().empty());
}

TEST(KioskMail, StaffMailTheExportFromTheAdminScreenAndAFailedMailSaysWhyAndKeepsTheFile) {
  auto server = std::make_unique<LoopbackSmtpServer>(
      LoopbackSmtpServer::Setup{"starttls", kSender, kSmtpPassword, {"gone@office.test"}, false});
  ASSERT_TRUE(server->ok()) << server->problem();
  const std::optional<std::string> hash = AdminPassword::Hash(kStaffPassword);
  ASSERT_TRUE(hash);
  StaffSettings settings(nlohmann::json{{"admin",
                                         {{"emailSender", kSender},
                                          {"emailSubject", "Scores du stand"},
                                          {"smtpHost", "127.0.0.1"},
                                          {"smtpPort", std::to_string(server->port())},
                                          {"smtpCaFile", server->certificate()},
                                          {"smtpPassword", kSmtpPassword},
                                          {"passwordHash", *hash}}}});
  WindowGame game("Menu", Edition::Kiosk);
  ASSERT_NE(game.session, nullptr);
  game.Step(5);
  LevelLeaderBoardData* city = LeaderBoardData::GetLeaderBoard("City");
  ASSERT_NE(city, nullptr);
  city->AddNewEntry("Zoë", "zoe@example.org", 1950, 4200);
  city->AddNewEntry("a;b\"c", "ab@example.org", 1000, 900);
  LeaderBoardData::SaveLevelLeaderBoard(*city);

  // The settings, the admin button, the staff password and Return.
  Click(game, Object(game, "MenuCanvas/StartView/Settings"));
  game.Step(3);
  Click(game, Object(game, "MenuCanvas/SettingsView/Panel/AdminButton"));
  game.Step(3);
  Type(game, kStaffPassword);
  game.TapKey(SDL_SCANCODE_RETURN);
  game.Step(3);
  auto* view = game.scene().FindObjectOfType<AdminView>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->gameObject().activeInTree()) << "the right password opens the admin view";
  EXPECT_EQ(view->serverText->text, "SMTP: 127.0.0.1:" + std::to_string(server->port()) + " (STARTTLS)");
  game.Keep("kiosk_admin_mail");

  // A row's details: the whole entry in a pop-up.
  Click(game, Object(game, "MenuCanvas/AdminView/Panel/Table/Row0/Details"));
  EXPECT_EQ(PopUpText(*view, "Panel/Text"), "Email : zoe@example.org| Name : Zoë| NPA : 1950\nScore : 4200");
  game.Keep("kiosk_admin_entry");
  CloseThePopUp(game, *view);

  // The mail test form opens over the view and closes again.
  Click(game, Object(game, "MenuCanvas/AdminView/Panel/MailTest"));
  GameObject& form = Object(game, "MenuCanvas/AdminView/MailTest");
  EXPECT_TRUE(form.activeInTree());
  game.Keep("kiosk_admin_mail_test");
  Click(game, Object(game, "MenuCanvas/AdminView/MailTest/Panel/Close"));
  EXPECT_FALSE(form.activeInTree());

  // The recipient, then Send: the view says it is sending and goes on drawing frames until the mail is through.
  GameObject& recipient = Object(game, "MenuCanvas/AdminView/Panel/Mail/Recipient");
  GameObject& send = Object(game, "MenuCanvas/AdminView/Panel/Mail/Send");
  Click(game, recipient);
  Type(game, "staff@office.test");
  Click(game, send);
  ASSERT_TRUE(view->sending());
  EXPECT_FALSE(view->sendButton->interactable) << "one send at a time";
  EXPECT_TRUE(view->sendingText->gameObject().activeInTree());
  std::string sending = view->sendingMessage.ToString();  // in the stand's language
  sending.replace(sending.find("{0}"), 3, "staff@office.test");
  EXPECT_EQ(view->sendingText->text, sending);
  game.Keep("kiosk_admin_mail_sending");
  const long long before = game.session->frame();
  ASSERT_TRUE(game.StepUntil([&] { return !view->sending(); }, 30.0));
  EXPECT_GT(game.session->frame(), before) << "frames go on while the mail is sent";
  EXPECT_TRUE(view->sendButton->interactable);
  EXPECT_FALSE(view->sendingText->gameObject().activeInTree());
  EXPECT_EQ(PopUpText(*view, "Panel/Mail"), "staff@office.test");
  game.Keep("kiosk_admin_mail_sent");

  const std::vector<nlohmann::json> mails = server->Mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0]["rcptTos"], nlohmann::json::array({"staff@office.test"}));
  EXPECT_EQ(mails[0]["headers"]["Subject"], "Scores du stand");
  ASSERT_EQ(mails[0]["parts"].size(), 2u);
  EXPECT_EQ(mails[0]["parts"][0]["text"], view->fileName) << "the body names the file";
  const nlohmann::json& attached = mails[0]["parts"][1];
  EXPECT_EQ(attached["filename"], view->fileName);
  EXPECT_EQ(attached["type"], "text/csv");
  const std::string exported = LoopbackSmtpServer::ReadFile(view->CSVLocation);
  EXPECT_NE(exported.find("\"a;b\"\"c\";ab@example.org;1000;City;900;"), std::string::npos) << exported;
  EXPECT_EQ(LoopbackSmtpServer::ReadFile(attached["file"].get<std::string>()), exported);
  ASSERT_EQ(server->Logins().size(), 1u);
  EXPECT_TRUE(server->Logins()[0]["encrypted"].get<bool>());
  CloseThePopUp(game, *view);

  // A recipient the server refuses, then a server gone: each failure says why, and the export stays on disk.
  struct Case {
    const char* what;
    std::string to;
    const char* reason;
  };
  for (const Case& c : {Case{"a refused recipient", "gone@office.test", "refused the recipient gone@office.test"},
                        Case{"a dead server", "staff@office.test", "could not be reached"}}) {
    SCOPED_TRACE(c.what);
    if (std::string(c.what) == "a dead server") server.reset();
    Click(game, recipient);  // the caret goes where the click is: End, then the old address is rubbed out
    game.TapKey(SDL_SCANCODE_END);
    for (std::size_t i = 0; i < std::string("staff@office.test").size(); ++i) game.TapKey(SDL_SCANCODE_BACKSPACE);
    Type(game, c.to);
    Click(game, send);
    ASSERT_TRUE(game.StepUntil([&] { return !view->sending(); }, 30.0));
    const std::string reason = PopUpText(*view, "Panel/Reason");
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    EXPECT_TRUE(std::filesystem::exists(view->CSVLocation)) << "a failed mail keeps its export";
    EXPECT_TRUE(view->sendButton->interactable) << "staff can try again";
    if (!server) game.Keep("kiosk_admin_mail_failed");
    CloseThePopUp(game, *view);
  }
}

}  // namespace
}  // namespace dw::test
