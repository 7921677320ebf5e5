// The kiosk edition as a stand runs it, headless, through its keys: players in turn pick the City on the kiosk
// menu, run it endless, and register their score; the boards are on disk when each leaderboard shows, so they
// survive a restart of the program and a kill of the process right after a registration.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>

#include "GameSession.hpp"
#include "admin/AdminView.hpp"
#include "core/DWLevelManager.hpp"
#include "core/GameEdition.hpp"
#include "core/LayoutKeyboardChooser.hpp"
#include "menus/main/Info.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "menus/main/SettingView.hpp"
#include "menus/startup/DWLoadingSceneManager.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/DeviceLanguage.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/ScreenMode.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/input/InputPlayer.hpp"
#include "platform/input/Keys.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/storage/SaveStore.hpp"
#include "platform/ui/EventSystem.hpp"
#include "presentation/gui/DWGUIManager.hpp"
#include "progress/LeaderBoardData.hpp"
#include "support/FrameGrab.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {
namespace {

/// The kiosk edition opened headless as `dashwell --edition kiosk -S` opens it, on the saves of `folder`.
class KioskStand {
 public:
  /// With a `size`, every frame is drawn with the software renderer and kept in `grab`.
  explicit KioskStand(const std::filesystem::path& folder, PixelSize size = {0, 0}) {
    DWLoadingSceneManager::ResetSharedState();
    MenuGuiManager::firstTime = true;
    ScreenMode::Reset();
    DeviceLanguage::SetOverride("English");
    CommandLine options;
    options.edition = Edition::Kiosk;
    options.headless = true;
    options.frames = 1'000'000;
    options.seed = 11;
    options.dataDir = folder.string();
    options.keyboardLayout = 2;
    options.raw = {"--edition", "kiosk", "-S"};
    int exitCode = 0;
    PlatformOptions platform = GameSession::PlatformOptionsFor(options);
    if (size.width > 0) {
      platform.headlessSize = size;
      platform.drawHeadless = true;
    }
    session = GameSession::Open(options, platform, exitCode);
    if (session && size.width > 0) session->platform().render().AddPass(grab);
  }
  ~KioskStand() {
    if (session && grab.size.width > 0) session->platform().render().RemovePass(grab);
    session.reset();
    DeviceLanguage::SetOverride("");
    DWLoadingSceneManager::ResetSharedState();
    Info::commandLine.clear();
  }

  Scene& scene() { return session->engine().scene(); }
  InputModule& input() { return session->platform().input(); }
  bool StepUntil(const std::function<bool()>& done, int limit = 900) {
    for (int i = 0; i < limit; ++i) {
      if (!session->RunOneFrame()) return false;
      if (done()) return true;
    }
    return false;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->RunOneFrame();
  }
  void Tap(int scancode) {
    input().KeyEvent(scancode, true);
    Step();
    input().KeyEvent(scancode, false);
    Step();
  }
  void Type(const std::string& text) {
    input().TextEntered(text);
    Step();
  }
  /// Runs frames, closing with the keys each tutorial pop-up that stops the run (a first player meets them).
  void PlayFor(int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      if (const PopUp* open = scene().FindObjectOfType<PopUp>(); open && open->gameObject().activeInTree()) {
        Tap(keys::kRight);
        Tap(keys::kReturn);
      }
    }
  }
  [[nodiscard]] std::string Selected() {
    ui::EventSystem* events = ui::EventSystem::current();
    return events && events->selected() ? events->selected()->name : std::string();
  }
  DWGUIManager* gui() { return scene().FindObjectOfType<DWGUIManager>(); }

  /// From wherever the stand is (its start, or the menu after a run) into a City run, with the keys: the start
  /// view's "Let's go!", the City's card, the start button, and the main action (S) on the loading screen.
  bool IntoTheCity() {
    if (!StepUntil([&] { return scene().name() == "Menu"; })) return false;
    Step(5);
    MenuGuiManager* menu = scene().FindObjectOfType<MenuGuiManager>();
    if (!menu) return false;
    if (menu->startView && menu->startView->activeInTree()) Tap(keys::kReturn);  // Let's go!
    if (!StepUntil([&] { return Selected() == "City"; }, 30)) return false;
    Tap(keys::kReturn);  // the City's card
    if (!StepUntil([&] { return Selected() == "Play"; }, 30)) return false;
    Tap(keys::kReturn);
    const bool opened = StepUntil([&] {
      if (DWLoadingSceneManager* loading = scene().FindObjectOfType<DWLoadingSceneManager>();
          loading && loading->waitForTouch)
        Tap(keys::kS);
      return scene().name() == "LevelCityEndless";
    });
    return opened && StepUntil([&] { return GameManager::Instance().Status() == GameStatus::GameInProgress; });
  }

  /// The run ends (the runner's last life goes) and the player registers through the win panel and the form.
  bool Register(const std::string& pseudo, const std::string& email, const std::string& postalCode) {
    DWLevelManager* level = FindInstance<DWLevelManager>();
    if (!level || level->currentPlayableCharacters.empty()) {
      ADD_FAILURE() << "no runner in " << scene().name();
      return false;
    }
    PlayFor(300);  // through the countdown, and some points
    GameManager::Instance().SetLives(1);
    level->KillCharacter(*level->currentPlayableCharacters.front().Get(), true);
    if (!StepUntil([&] { return gui() && gui()->winStandAlone && gui()->winStandAlone->activeInTree(); }, 300)) {
      ADD_FAILURE() << "no win panel in " << scene().name() << " status "
                    << static_cast<int>(GameManager::Instance().Status()) << " gui " << (gui() != nullptr)
                    << " win set " << (gui() && gui()->winStandAlone) << " endless view "
                    << (gui() && gui()->gameOverEndlessView && gui()->gameOverEndlessView->activeInTree())
                    << " edition " << static_cast<int>(CurrentGameEdition());
      return false;
    }
    Step(40);
    Tap(keys::kReturn);  // "Register your score!"
    if (!gui()->registerStandAlone->activeInTree()) return false;
    Tap(keys::kTab);
    Type(pseudo);
    Tap(keys::kTab);
    Type(email);
    Tap(keys::kTab);
    Type(postalCode);
    Tap(keys::kTab);  // the terms
    Tap(keys::kTab);  // Submit
    Tap(keys::kReturn);
    return gui()->leaderboardStandAlone->activeInTree();
  }

  /// Saves the last frame drawn beside the test as `name`.
  void Shot(const std::string& name) {
    std::filesystem::create_directories("screenshots");
    const std::string file = (std::filesystem::current_path() / "screenshots" / name).string();
    EXPECT_TRUE(SavePng(file, grab.rgba, grab.size)) << file;
    std::printf("screenshot: %s\n", file.c_str());
  }

  FrameGrab grab;
  std::unique_ptr<GameSession> session;
};

std::vector<std::string> StoredNames(const std::filesystem::path& folder) {
  SaveStore store(folder / "save.sqlite3");
  LevelLeaderBoardData board;
  std::vector<std::string> names;
  if (store.Load("CityLeaderBoard", board) != SaveStore::LoadResult::Loaded) return names;
  for (const LeaderBoardEntry& entry : board.leaderboard) names.push_back(entry.key.name);
  return names;
}

// The kiosk menu's views as a player meets them, at the stand's two screen sizes: the start view with the keyboard
// layouts, the level choice, the level's start screen and its leaderboard, and the settings with the staff login.
TEST(KioskStand, TheMenuViewsAreFinishedScreens) {
  for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1920, 1080}}) {
    TempFolder saves;
    {
      SaveStore store(saves.path() / "save.sqlite3");
      LevelLeaderBoardData city("CityLeaderBoard");
      city.AddNewEntry("Ada", "ada@example.org", 8000, 1260);
      city.AddNewEntry("Bea", "bea@example.org", 1200, 940);
      city.AddNewEntry("Cem", "cem@example.org", 3000, 415);
      store.Save(city.name, city);
    }
    KioskStand stand(saves.path(), size);
    ASSERT_NE(stand.session, nullptr);
    const std::string at = "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
    ASSERT_TRUE(stand.StepUntil([&] { return stand.scene().name() == "Menu"; }));
    stand.Step(5);
    MenuGuiManager* menu = stand.scene().FindObjectOfType<MenuGuiManager>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Input::GetPlayer(0)->currentLayout(), 2) << "-S: the main action on S";
    // The menu read -S itself: its layout chooser marks the S button.
    auto* chooser = stand.scene().FindObjectOfType<LayoutKeyboardChooser>();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->ButtonSprite.size(), 4u);
    EXPECT_EQ(chooser->ButtonSprite[1]->color, chooser->color);
    EXPECT_EQ(chooser->ButtonSprite[0]->color, Color::White());
    EXPECT_NE(Info::cmdInfo.find("-S\n "), std::string::npos) << Info::cmdInfo;
    stand.Shot("kiosk_menu_start" + at);
    stand.Tap(keys::kReturn);
    ASSERT_TRUE(stand.StepUntil([&] { return stand.Selected() == "City"; }, 30));
    stand.Step(3);
    stand.Shot("kiosk_menu_levels" + at);
    stand.Tap(keys::kReturn);
    ASSERT_TRUE(stand.StepUntil([&] { return stand.Selected() == "Play"; }, 30));
    stand.Step(3);
    stand.Shot("kiosk_menu_start_screen" + at);
    stand.Tap(keys::kDown);
    EXPECT_EQ(stand.Selected(), "Leaderboard");
    stand.Tap(keys::kReturn);
    stand.Step(3);
    stand.Shot("kiosk_menu_start_screen_board" + at);
    stand.Tap(keys::kEscape);
    EXPECT_TRUE(menu->startLevelViewStandAlone->activeInTree()) << "Escape closes the board first";
    stand.Tap(keys::kEscape);
    EXPECT_TRUE(menu->scrollView->activeInTree());
    menu->SettingButtonPress();
    stand.Step(3);
    stand.Shot("kiosk_menu_settings" + at);
    stand.scene().FindObjectOfType<SettingView>()->OnAdminButtonPress();
    stand.Step(3);
    stand.Type("not the password");
    stand.Shot("kiosk_menu_admin_login" + at);
  }
}

// The admin view behind the staff login: a level's ten best, one entry deleted after a confirmation, every board
// reset after another, and the export written beside the saves.
TEST(KioskStand, StaffDeleteAnEntryResetEveryBoardAndExportThem) {
  TempFolder saves;
  {
    SaveStore store(saves.path() / "save.sqlite3");
    LevelLeaderBoardData city("CityLeaderBoard");
    for (int i = 0; i < 15; ++i)
      city.AddNewEntry("Runner" + std::to_string(i), "r" + std::to_string(i) + "@example.org", 1000 + i, 100 * i);
    store.Save(city.name, city);
    LevelLeaderBoardData lutte("LutteLeaderBoard");
    lutte.AddNewEntry("Runner3", "r3@example.org", 1003, 77);
    store.Save(lutte.name, lutte);
  }
  KioskStand stand(saves.path(), {1920, 1080});
  ASSERT_NE(stand.session, nullptr);
  ASSERT_TRUE(stand.StepUntil([&] { return stand.scene().name() == "Menu"; }));
  stand.Step(5);
  MenuGuiManager* menu = stand.scene().FindObjectOfType<MenuGuiManager>();
  menu->SettingButtonPress();
  menu->AdminPanelButtonPress();  // what the right password does (the login has its own test)
  stand.Step(5);
  auto* view = stand.scene().FindObjectOfType<AdminView>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->gameObject().activeInTree());
  EXPECT_EQ(view->currentLevelName, "City");
  auto cell = [&](std::size_t row, const char* column) {
    return view->leaderboardListSA[row]->transform().Find(column)->gameObject().GetComponent<ui::Text>()->text;
  };
  int shown = 0;
  for (const Ref<GameObject>& row : view->leaderboardListSA) shown += row->activeFlag() ? 1 : 0;
  EXPECT_EQ(shown, 10) << "fifteen entries, the ten best";
  EXPECT_EQ(cell(0, "Pseudo"), "Runner14");
  EXPECT_EQ(cell(0, "Score"), "1400");
  EXPECT_EQ(cell(1, "Email"), "r13@example.org");
  EXPECT_EQ(cell(1, "NPA"), "1013");
  stand.Shot("kiosk_admin_1920x1080.png");

  view->OnDeleteEntryButtonPress(*view->leaderboardListSA[1].Get());
  stand.Step(30);
  stand.Shot("kiosk_admin_delete_1920x1080.png");
  stand.Tap(keys::kReturn);  // the pop-up's OK
  stand.Step(2);
  EXPECT_EQ(cell(1, "Pseudo"), "Runner12");
  {
    SaveStore store(saves.path() / "save.sqlite3");
    LevelLeaderBoardData city;
    ASSERT_EQ(store.Load("CityLeaderBoard", city), SaveStore::LoadResult::Loaded);
    EXPECT_EQ(city.leaderboard.size(), 14u);
    EXPECT_FALSE(city.Find(PlayerDataKey("r13@example.org", "Runner13", 1013)));
  }

  view->OnExportButtonPress();
  ASSERT_FALSE(view->CSVLocation.empty());
  EXPECT_EQ(std::filesystem::path(view->CSVLocation).parent_path(), saves.path());
  std::ifstream exported(view->CSVLocation, std::ios::binary);
  std::string header;
  std::getline(exported, header);
  EXPECT_EQ(header, "Pseudo;Email;NPA;LevelName;Score;Time\r");
  std::string line;
  int rows = 0;
  while (std::getline(exported, line)) rows += line.size() > 1 ? 1 : 0;
  EXPECT_EQ(rows, 15) << "fourteen City entries and one Lutte row";
  stand.Step(30);
  stand.Shot("kiosk_admin_export_1920x1080.png");
  stand.Tap(keys::kReturn);
  stand.Step(2);

  view->OnResetLeaderBoard();
  stand.Step(30);
  stand.Tap(keys::kReturn);
  stand.Step(2);
  shown = 0;
  for (const Ref<GameObject>& row : view->leaderboardListSA) shown += row->activeFlag() ? 1 : 0;
  EXPECT_EQ(shown, 0);
  SaveStore store(saves.path() / "save.sqlite3");
  for (const char* key : {"CityLeaderBoard", "LutteLeaderBoard"}) {
    LevelLeaderBoardData board;
    ASSERT_EQ(store.Load(key, board), SaveStore::LoadResult::Loaded) << key;
    EXPECT_TRUE(board.leaderboard.empty()) << key;
  }
}

TEST(KioskStand, ThreePlayersInTurnRegisterAndTheirEntriesSurviveARestart) {
  TempFolder saves;
  const std::vector<std::array<std::string, 3>> players = {
      {"Ada", "ada@example.org", "8000"}, {"Bea", "bea@example.org", "1200"}, {"Cem", "cem@example.org", "3000"}};
  {
    KioskStand stand(saves.path());
    ASSERT_NE(stand.session, nullptr);
    for (const auto& [pseudo, email, postalCode] : players) {
      ASSERT_TRUE(stand.IntoTheCity()) << pseudo << ": the scene is " << stand.scene().name();
      ASSERT_TRUE(stand.Register(pseudo, email, postalCode)) << pseudo;
      stand.Tap(keys::kReturn);  // "Map": back to the menu for the next player
    }
    EXPECT_EQ(LeaderBoardData::GetLeaderBoard("LevelCity")->leaderboard.size(), 3u);
  }
  std::vector<std::string> names = StoredNames(saves.path());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Ada", "Bea", "Cem"}));

  // The stand opens again on the same saves: the boards it loads are those three, and the level's start screen
  // shows them.
  KioskStand again(saves.path());
  ASSERT_NE(again.session, nullptr);
  ASSERT_TRUE(again.StepUntil([&] { return again.scene().name() == "Menu"; }));
  const LevelLeaderBoardData* city = LeaderBoardData::GetLeaderBoard("LevelCity");
  ASSERT_NE(city, nullptr);
  EXPECT_EQ(city->leaderboard.size(), 3u);
}

// The stand is switched off hard the moment a player's leaderboard shows: the entry is already on disk.
TEST(KioskStand, AKillRightAfterARegistrationKeepsTheEntry) {
  TempFolder saves;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    char outcome = 'n';
    {
      KioskStand stand(saves.path());
      if (stand.session && stand.IntoTheCity() && stand.Register("Dan", "dan@example.org", "6900")) outcome = 'y';
      // Told, the process waits to be killed with the game still open: nothing of its end may be what saved.
      if (write(ready[1], &outcome, 1) != 1) _exit(3);
      while (true) pause();
    }
  }
  close(ready[1]);
  char outcome = 0;
  ASSERT_EQ(read(ready[0], &outcome, 1), 1);
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ASSERT_EQ(outcome, 'y') << "the registration did not go through in the killed stand";
  EXPECT_EQ(StoredNames(saves.path()), std::vector<std::string>{"Dan"});
}

}  // namespace
}  // namespace dw::test
