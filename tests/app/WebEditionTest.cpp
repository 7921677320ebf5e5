// The web edition against the real leaderboard service on the loopback: the shipped City played by the autopilot,
// the registration form filled in with the keyboard (Tab, typed text, arrows, Return), the score submitted and the
// rankings shown with the player's row; a returning player, a new player after "New player", a second player who
// picks a team by typing part of its name, and the failures (a service that stops, a database that fails) that
// show their pop-up and keep the score for another try.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "ShippedGame.hpp"
#include "WindowGame.hpp"
#include "characters/Autopilot.hpp"
#include "core/DWLevelManager.hpp"
#include "menus/main/MenuGuiManagerWebgl.hpp"
#include "online/AutoCompleteScrollRect.hpp"
#include "online/LeaderBoardWebgl.hpp"
#include "online/LeaderboardSelector.hpp"
#include "online/RegisterScreenWebgl.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/EventSystem.hpp"
#include "presentation/gui/DWGUIManagerWebgl.hpp"
#include "support/ServiceFixtures.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {
namespace {

using leaderboard::test::TempDir;

/// The service's store, able to fail as a database does (every submission throws while `failing` is set).
class FailingStore final : public leaderboard::LeaderboardStore {
 public:
  explicit FailingStore(leaderboard::LeaderboardStore& store) : store_(store) {}
  std::atomic<bool> failing{false};

  std::atomic<int> submissions{0};

  std::optional<leaderboard::Standing> Submit(const leaderboard::Submission& submission) override {
    ++submissions;
    if (failing) throw std::runtime_error("disk I/O error");
    return store_.Submit(submission);
  }
  std::vector<leaderboard::Team> Teams() override { return store_.Teams(); }
  std::vector<leaderboard::PlayerRow> Players(const std::string& level, int limit) override {
    return store_.Players(level, limit);
  }
  std::vector<leaderboard::TeamRow> TeamRanking(const std::string& level, int limit) override {
    return store_.TeamRanking(level, limit);
  }
  std::vector<leaderboard::PlayerRow> TeamPlayers(const std::string& level, int64_t teamId, int limit) override {
    return store_.TeamPlayers(level, teamId, limit);
  }
  leaderboard::ImportCounts ImportTeams(const std::vector<leaderboard::TeamEntry>& teams) override {
    return store_.ImportTeams(teams);
  }
  int64_t SubmissionCount() override { return store_.SubmissionCount(); }

 private:
  leaderboard::LeaderboardStore& store_;
};

/// The service on a free loopback port with a few teams, and the game's settings pointing at it.
class WebService {
 public:
  WebService() {
    std::string whyNot;
    store_ = leaderboard::test::MakeStore(leaderboard::test::Backend::Sqlite, folder, whyNot);
    store_->ImportTeams({{"Basketball", "Lions"},
                         {"Basketball", "Lions Juniors"},
                         {"Basketball", "Sion Sharks"},
                         {"Handball", "Martigny Handball"},
                         {"Volleyball", "Vollèyeurs"}});
    failing = std::make_unique<FailingStore>(*store_);
    Start();
    // The game reads the address from the player's settings file.
    const std::filesystem::path config = folder.path() / "config";
    std::filesystem::create_directories(config / "dashwell");
    std::ofstream(config / "dashwell" / "settings.json")
        << Json{{"online", {{"serverAddress", "http://127.0.0.1:" + std::to_string(port_) + "/"}}}}.dump();
    const char* before = std::getenv("XDG_CONFIG_HOME");
    configBefore_ = before ? before : "";
    hadConfig_ = before != nullptr;
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  }
  ~WebService() {
    service_.reset();
    if (hadConfig_)
      ::setenv("XDG_CONFIG_HOME", configBefore_.c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
  }
  void Start() {
    leaderboard::ServiceSettings settings;
    service_ = std::make_unique<leaderboard::test::RunningService>(settings, *failing, folder.path() / "access.log");
    port_ = service_->port();
  }
  /// The service goes down; nothing answers on its port any more.
  void Stop() { service_.reset(); }
  [[nodiscard]] std::vector<leaderboard::PlayerRow> Players() { return store_->Players("LevelCity", 100); }
  /// `count` players of the Lions on the City, best first: "p0@x.ch" with 5000 points, then 100 fewer each.
  void AddPlayers(int count) {
    for (int i = 0; i < count; ++i)
      store_->Submit({"P" + std::to_string(i), "p" + std::to_string(i) + "@x.ch", "01.01.2000", "Lions", "LevelCity",
                      5000 - 100 * i});
  }
  /// Submissions the service accepted and recorded.
  [[nodiscard]] int64_t Accepted() { return store_->SubmissionCount(); }
  [[nodiscard]] bool running() const { return service_ && service_->ok(); }

  TempDir folder;
  std::unique_ptr<FailingStore> failing;

 private:
  std::unique_ptr<leaderboard::LeaderboardStore> store_;
  std::unique_ptr<leaderboard::test::RunningService> service_;
  int port_ = 0;
  std::string configBefore_;
  bool hadConfig_ = false;
};

/// The screen size: 1280 x 720, or DASHWELL_SHOTS_SIZE ("1920x1080") when pictures are taken at another size.
PixelSize ShotSize() {
  PixelSize size{1280, 720};
  if (const char* asked = std::getenv("DASHWELL_SHOTS_SIZE")) std::sscanf(asked, "%dx%d", &size.width, &size.height);
  return size;
}

/// What a player sees: the shipped web edition, opened on the City, played by the autopilot until the run ends.
class WebGame {
 public:
  explicit WebGame(PixelSize size = ShotSize())
      : game(size, "LevelCity",
             std::getenv("DASHWELL_SHOTS_DIR") ? ShippedGame::Frames::Captured : ShippedGame::Frames::NotDrawn, {},
             Edition::Web) {}

  /// Plays the City to its end with the autopilot (at most ten minutes of game time).
  bool PlayToTheEnd() {
    Autopilot& pilot = Autopilot::StartPersistent(game.scene());
    const bool ended = game.StepUntil(
        [] {
          const GameManager* run = FindInstance<GameManager>();
          return run && (run->Status() == GameStatus::GameOver || run->Status() == GameStatus::GoalReached);
        },
        60 * 600);
    game.scene().Destroy(pilot.gameObject());
    AfterTheEnd();
    return ended;
  }
  /// Runs a few seconds, closing the tutorial pop-ups with Escape as a player does, then ends the run at once as
  /// the goal line does.
  void ReachTheGoal() {
    for (int i = 0; i < 360; ++i) {
      game.Step();
      if (!OpenPopUp().empty()) game.TapKey(keys::kEscape);
    }
    if (DWLevelManager* level = FindInstance<DWLevelManager>()) level->ReachGoal();
    AfterTheEnd();
  }
  /// A moment passes after the end: long enough for the level's collectibles tutorial, which must not come up
  /// over the form.
  void AfterTheEnd() { game.Step(100); }
  DWGUIManagerWebgl* gui() { return game.scene().FindObjectOfType<DWGUIManagerWebgl>(); }
  RegisterScreenWebgl* form() { return game.scene().FindObjectOfType<RegisterScreenWebgl>(); }
  [[nodiscard]] bool Shown(const Ref<GameObject>& view) { return view && view->activeInTree(); }
  bool FormShown() { return gui() && Shown(gui()->registerStandAlone); }
  bool ResultShown() { return gui() && Shown(gui()->winStandAlone); }
  /// The name of the template of the pop-up on screen ("" when none is), the first opened of them.
  std::string OpenPopUp() {
    for (PopUp* popUp : game.scene().FindObjectsOfType<PopUp>())
      if (popUp->gameObject().activeInTree()) return popUp->TemplateName();
    return {};
  }
  /// Closes every pop-up on screen with Escape, front-most first (the level's tutorials among them).
  void CloseAllPopUps() {
    for (int i = 0; i < 8 && !OpenPopUp().empty(); ++i) {
      game.TapKey(keys::kEscape);
      game.Step(2);
    }
  }
  /// Tab to the next field; type `text` into it as SDL's text input delivers it.
  void TabAndType(const std::string& text) {
    game.TapKey(keys::kTab);
    if (!text.empty()) {
      game.input().TextEntered(text);
      game.Step(2);
    }
  }
  /// Tab to the sport chooser and choose the sport `downs` steps down its list with the arrows and Return.
  void ChooseSport(int downs) {
    game.TapKey(keys::kTab);
    game.TapKey(keys::kReturn);
    for (int i = 0; i < downs; ++i) game.TapKey(keys::kDown);
    game.TapKey(keys::kReturn);
    game.Step(2);
  }
  /// Fills the whole form from the start of its Tab order and presses Submit with Return.
  void FillAndSend(int sportDowns, const std::string& team, const std::string& pseudo, const std::string& email,
                   const std::string& birthDate) {
    ChooseSport(sportDowns);
    TabAndType(team);
    TabAndType(pseudo);
    TabAndType(email);
    TabAndType(birthDate);
    game.TapKey(keys::kTab);  // to Submit
    game.TapKey(keys::kReturn);
  }
  /// Runs frames until `done` holds, for at most 15 s of real time: the service answers from its own thread.
  bool WaitFor(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done() && std::chrono::steady_clock::now() < end) {
      game.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  /// Runs frames until the submission is answered (the result, or the form with a pop-up of its own).
  bool WaitForAnswer() {
    const bool answered = WaitFor([&] { return ResultShown() || OpenPopUp().rfind("PopUpRegister", 0) == 0; });
    if (!answered) {
      std::string open;
      for (PopUp* popUp : game.scene().FindObjectsOfType<PopUp>()) open += " " + popUp->TemplateName();
      const ui::EventSystem* events = ui::EventSystem::current();
      ADD_FAILURE() << "no answer; pop-ups:" << open << "; the form is " << (FormShown() ? "shown" : "hidden")
                    << "; selected: " << (events && events->selected() ? events->selected()->name : "nothing");
    }
    return answered;
  }
  /// Runs frames until the form has the service's teams.
  bool WaitForTeams() {
    return WaitFor([&] { return form() && !form()->teamData.basketball.empty(); });
  }
  /// Takes a picture of the next frame when DASHWELL_SHOTS_DIR names a folder (for looking at the screens).
  void Shot(const std::string& name) {
    const char* folder = std::getenv("DASHWELL_SHOTS_DIR");
    if (!folder) return;
    const std::string file = std::string(folder) + "/" + name + "-" + std::to_string(ShotSize().width) + ".png";
    game.session->platform().render().RequestScreenshot(file,
                                                        Time::FrameCount() + 1);
    game.Step(2);
  }
  std::string TextOf(const Ref<ui::InputField>& field) { return field ? field->text() : std::string(); }

  ShippedGame game;
};

/// The rankings of the result panel, once they have their lists.
LeaderBoardWebgl* ShownRanking(WebGame& web) {
  LeaderboardSelector* selector = web.gui()->leaderboardSelector.Get();
  if (!selector) return nullptr;
  for (const Ref<LeaderBoardWebgl>& board : selector->leaderBoards)
    if (board && board->gameObject().activeInTree()) return board.Get();
  return nullptr;
}

bool RowHighlighted(const LeaderBoardWebgl& board, std::size_t row) {
  GameObject* object = board.leaderboards[row].Get();
  for (Transform* child : object->transform().children())
    if (child->gameObject().name == "Highlight") return child->gameObject().activeFlag();
  return false;
}

class WebEdition : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterScreenWebgl::SPD.reset();
    DWGUIManagerWebgl::newPlayer = true;
  }
  void TearDown() override {
    RegisterScreenWebgl::SPD.reset();
    DWGUIManagerWebgl::newPlayer = true;
  }
  WebService service;
};

TEST_F(WebEdition, ANewPlayerRegistersAfterTheCityAndSeesTheRankingsWithTheirRow) {
  WebGame web;
  ASSERT_NE(web.game.session, nullptr);
  ASSERT_NE(web.gui(), nullptr) << "the web edition's level GUI stands in for the shared one";
  ASSERT_TRUE(web.PlayToTheEnd());
  EXPECT_EQ(GameManager::Instance().Status(), GameStatus::GoalReached) << "the autopilot finishes the City";
  ASSERT_TRUE(web.game.StepUntil([&] { return web.FormShown(); }, 60)) << "a new player is asked to register";
  EXPECT_EQ(web.OpenPopUp(), "") << "nothing of the level comes up over the form";
  const int score = web.gui()->FinalScore;
  EXPECT_GT(score, 0);
  // The team list arrives from the service; a new player sees only the sport until one is chosen.
  ASSERT_TRUE(web.WaitForTeams());
  EXPECT_FALSE(web.form()->PseudoInput->gameObject().activeInTree());
  web.Shot("register-empty");

  web.FillAndSend(3, "Lions Juniors", "Ann", "ann@x.ch", "01.02.2003");
  ASSERT_TRUE(web.WaitForAnswer()) << "the submission was never answered";
  ASSERT_TRUE(web.ResultShown()) << "pop-up: " << web.OpenPopUp();
  EXPECT_FALSE(DWGUIManagerWebgl::newPlayer);
  EXPECT_EQ(web.gui()->scoreStandAlone->text, std::to_string(score));
  EXPECT_EQ(web.gui()->TeamName->text, "Lions Juniors");
  const std::vector<leaderboard::PlayerRow> players = service.Players();
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].email, "ann@x.ch");
  EXPECT_EQ(players[0].score, score);

  // The team's players open first, with the player's row highlighted on the first page.
  ASSERT_TRUE(web.WaitFor([&] {
    LeaderBoardWebgl* board = ShownRanking(web);
    return board && board->leaderboard->activeInTree();
  })) << "shown: "
      << (ShownRanking(web) ? ShownRanking(web)->name() : "none") << ", pop-up: " << web.OpenPopUp();
  LeaderBoardWebgl* board = ShownRanking(web);
  ASSERT_EQ(board->list.size(), 1u);
  EXPECT_TRUE(RowHighlighted(*board, 0));
  EXPECT_FALSE(board->leaderboards[1]->activeFlag());
  web.Shot("result-team-players");

  // The player stays registered: the stored data fills the form of the next program start.
  const Preferences& preferences = Services::Get<Preferences>();
  EXPECT_EQ(preferences.GetString(RegisterScreenWebgl::kEmailKey), "ann@x.ch");
  EXPECT_EQ(preferences.GetString(RegisterScreenWebgl::kTeamKey), "Lions Juniors");
  EXPECT_EQ(preferences.GetInt(RegisterScreenWebgl::kSportKey), 2) << "basketball among the four sports";
}

TEST_F(WebEdition, ARegisteredPlayersScoreGoesStraightToTheServiceAndAServerErrorKeepsItForARetry) {
  WebGame web;
  ASSERT_NE(web.game.session, nullptr);
  web.ReachTheGoal();
  ASSERT_TRUE(web.WaitForTeams());
  web.FillAndSend(3, "Lions", "Ann", "ann@x.ch", "01.02.2003");
  ASSERT_TRUE(web.WaitForAnswer());
  ASSERT_TRUE(web.ResultShown()) << "pop-up: " << web.OpenPopUp();
  // The next run of the registered player: Restart (focused on the result panel) with Return.
  web.game.TapKey(keys::kReturn);
  ASSERT_TRUE(web.WaitFor([&] {
    if (web.game.loading() && web.game.loading()->waitForTouch) web.game.TapKey(keys::kSpace);
    return web.game.scene().name() == "LevelCity" && web.gui() && !web.FormShown() && !web.ResultShown();
  }));
  service.failing->failing = true;
  web.ReachTheGoal();
  // The database fails: the form comes up, filled in, with the server's pop-up; nothing was recorded.
  ASSERT_TRUE(web.WaitForAnswer());
  EXPECT_FALSE(web.ResultShown());
  EXPECT_EQ(web.OpenPopUp(), "PopUpRegisterServer");
  ASSERT_TRUE(web.FormShown());
  EXPECT_EQ(web.TextOf(web.form()->EmailInput), "ann@x.ch");
  const int score = web.gui()->FinalScore;
  EXPECT_EQ(service.Accepted(), 1) << "the failed submission recorded nothing";
  web.Shot("register-server-error");

  // The player closes the pop-up with Escape and sends the kept score again once the service is back.
  web.game.TapKey(keys::kEscape);
  web.game.Step(2);
  EXPECT_NE(web.OpenPopUp(), "PopUpRegisterServer");
  EXPECT_TRUE(web.FormShown()) << "Escape closed the pop-up only";
  service.failing->failing = false;
  ASSERT_TRUE(web.WaitForTeams());
  web.CloseAllPopUps();
  ASSERT_TRUE(web.FormShown());
  for (int i = 0; i < 6; ++i) web.game.TapKey(keys::kTab);  // the last Tab stop: Submit
  web.game.TapKey(keys::kReturn);
  ASSERT_TRUE(web.WaitForAnswer());
  ASSERT_TRUE(web.ResultShown()) << "pop-up: " << web.OpenPopUp();
  EXPECT_EQ(service.Accepted(), 2) << "the retry is recorded";
  EXPECT_EQ(service.failing->submissions, 3) << "the first run's, the failed one and its retry";
  EXPECT_EQ(web.gui()->scoreStandAlone->text, std::to_string(score)) << "the kept score was sent";
}

TEST_F(WebEdition, AServiceThatStopsMidRunShowsItsPopUpAndKeepsTheScore) {
  WebGame web;
  ASSERT_NE(web.game.session, nullptr);
  RegisterScreenWebgl::SPD = SubmitPlayerData{"Ann", "ann@x.ch", "01.02.2003", "Lions"};
  DWGUIManagerWebgl::newPlayer = false;
  web.game.Step(120);
  service.Stop();
  web.ReachTheGoal();
  const int score = web.gui()->FinalScore;
  ASSERT_TRUE(web.WaitForAnswer());
  EXPECT_EQ(web.OpenPopUp(), "PopUpRegisterServer");
  EXPECT_FALSE(web.ResultShown());
  EXPECT_TRUE(web.FormShown());
  EXPECT_EQ(web.gui()->FinalScore, score) << "the score is kept for another try";
  ASSERT_TRUE(RegisterScreenWebgl::SPD);
  EXPECT_EQ(RegisterScreenWebgl::SPD->email, "ann@x.ch");
}

TEST_F(WebEdition, ANewPlayerFindsTheFormEmptyAndASecondPlayerPicksATeamByPartOfItsName) {
  {
    WebGame web;
    ASSERT_NE(web.game.session, nullptr);
    web.ReachTheGoal();
    ASSERT_TRUE(web.FormShown());
    ASSERT_TRUE(web.WaitForTeams());
    web.FillAndSend(3, "Lions", "Ann", "ann@x.ch", "01.02.2003");
    ASSERT_TRUE(web.WaitForAnswer());
    ASSERT_TRUE(web.ResultShown()) << "pop-up: " << web.OpenPopUp();

    // "New player": the level starts again and the next person must not find Ann's data.
    web.gui()->RestartWithNewPlayer();
    ASSERT_TRUE(web.game.StepUntil(
        [&] {
          if (web.game.loading() && web.game.loading()->waitForTouch) web.game.TapKey(keys::kSpace);
          return web.game.scene().name() == "LevelCity" && web.gui() && !web.FormShown();
        },
        600));
    EXPECT_TRUE(DWGUIManagerWebgl::newPlayer);
    web.ReachTheGoal();
    ASSERT_TRUE(web.FormShown());
    RegisterScreenWebgl* form = web.form();
    for (const Ref<ui::InputField>& field : {form->PseudoInput, form->EmailInput, form->BirthInput, form->TeamInput})
      EXPECT_EQ(web.TextOf(field), "");
    EXPECT_FALSE(Services::Get<Preferences>().Has(RegisterScreenWebgl::kPseudoKey));

    // The second player types "juni": one team matches, its option is chosen with Down and Return.
    ASSERT_TRUE(web.WaitForTeams());
    web.ChooseSport(3);
    web.TabAndType("juni");
    AutoCompleteScrollRect* teams = form->autoComplete.Get();
    ASSERT_TRUE(teams->listShown());
    web.Shot("register-team-list");
    web.game.TapKey(keys::kReturn);  // ends the edit
    web.game.TapKey(keys::kDown);    // to the one option below the field
    web.game.TapKey(keys::kReturn);
    EXPECT_EQ(web.TextOf(form->TeamInput), "Lions Juniors");
    EXPECT_FALSE(teams->listShown());
    web.TabAndType("Bob");
    web.TabAndType("bob@x.ch");
    web.TabAndType("03.04.2005");
    web.game.TapKey(keys::kTab);
    web.game.TapKey(keys::kReturn);
    ASSERT_TRUE(web.WaitForAnswer());
    ASSERT_TRUE(web.ResultShown()) << "pop-up: " << web.OpenPopUp();
    EXPECT_EQ(web.gui()->TeamName->text, "Lions Juniors");
  }
  // A returning player on a fresh start finds the form filled in with the last registration.
  RegisterScreenWebgl::SPD.reset();
  DWGUIManagerWebgl::newPlayer = true;
  // (A fresh start of the program: the saves folder of the game above is gone with it, so this one starts empty
  // and is filled the way the preferences of a returning player are.)
  WebGame again;
  ASSERT_NE(again.game.session, nullptr);
  Preferences& preferences = Services::Get<Preferences>();
  preferences.SetString(RegisterScreenWebgl::kPseudoKey, "Bob");
  preferences.SetString(RegisterScreenWebgl::kEmailKey, "bob@x.ch");
  preferences.SetString(RegisterScreenWebgl::kBirthDateKey, "03.04.2005");
  preferences.SetString(RegisterScreenWebgl::kTeamKey, "Lions Juniors");
  preferences.SetInt(RegisterScreenWebgl::kSportKey, 2);
  again.ReachTheGoal();
  ASSERT_TRUE(again.FormShown());
  RegisterScreenWebgl* form = again.form();
  EXPECT_EQ(again.TextOf(form->PseudoInput), "Bob");
  EXPECT_EQ(again.TextOf(form->TeamInput), "Lions Juniors");
  EXPECT_EQ(form->sportInput->value(), 2);
  EXPECT_TRUE(form->PseudoInput->gameObject().activeInTree()) << "a known player sees every field";
  ASSERT_TRUE(again.WaitForTeams());
  EXPECT_TRUE(form->autoComplete->TestInput()) << "the restored sport offers its teams";
  again.Shot("register-returning");
}

/// The result panel of a registered player, its rankings asked for; the players' ranking chosen with the arrows.
LeaderBoardWebgl* OpenPlayersRanking(WebGame& web) {
  web.game.Step(30);  // the level's GUI is set up
  web.gui()->GoToEndScreen("1,100,1,1");
  LeaderboardSelector* selector = web.gui()->leaderboardSelector.Get();
  // The selector opens on the team's players; its left arrow leads to all players.
  ui::EventSystem::current()->SetSelected(&selector->leftArrowText->transform().parent()->gameObject());
  web.game.TapKey(keys::kReturn);
  LeaderBoardWebgl* board = ShownRanking(web);
  if (!board || !web.WaitFor([&] { return board->leaderboard->activeInTree(); })) {
    ADD_FAILURE() << "selector at " << selector->index << ", shown: " << (board ? board->name() : "none")
                  << ", selected: "
                  << (ui::EventSystem::current()->selected() ? ui::EventSystem::current()->selected()->name : "-");
    return nullptr;
  }
  return board;
}

std::vector<int> ShownRanks(const LeaderBoardWebgl& board) {
  std::vector<int> ranks;
  for (const Ref<GameObject>& row : board.leaderboards)
    if (row->activeFlag()) ranks.push_back(std::stoi(row->GetComponentsInChildren<ui::Text>(true)[0]->text));
  return ranks;
}

TEST_F(WebEdition, TheRankingsComeInPagesOfTenAndOpenOnThePlayersPageWithTheirRowHighlighted) {
  service.AddPlayers(25);
  struct Case {
    const char* email;
    int firstRank;
    int highlightedRow;  // -1: none
  };
  const Case cases[] = {{"p10@x.ch", 11, 0}, {"p9@x.ch", 1, 9}, {"p24@x.ch", 21, 4}, {"nobody@x.ch", 1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.email);
    WebGame web;
    ASSERT_NE(web.game.session, nullptr);
    RegisterScreenWebgl::SPD = SubmitPlayerData{"Me", c.email, "01.01.2000", "Lions"};
    LeaderBoardWebgl* board = OpenPlayersRanking(web);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->list.size(), 25u);
    EXPECT_EQ(board->maxIndex, 20);
    const std::vector<int> ranks = ShownRanks(*board);
    ASSERT_FALSE(ranks.empty());
    EXPECT_EQ(ranks.front(), c.firstRank);
    EXPECT_EQ(ranks.size(), c.firstRank == 21 ? 5u : 10u) << "the last page shows five rows and hides the rest";
    for (int row = 0; row < 10; ++row) EXPECT_EQ(RowHighlighted(*board, row), row == c.highlightedRow) << row;
    const std::string rankLine = board->rankText->text;
    if (c.highlightedRow >= 0)
      EXPECT_EQ(rankLine, "Rank " + std::to_string(c.firstRank + c.highlightedRow) + " of 25");
    else
      EXPECT_EQ(rankLine, "") << "a player missing from the list has no rank";
  }
  // Paging with the arrows from the first page: down twice reaches the last page, where down is unusable.
  WebGame web;
  RegisterScreenWebgl::SPD = SubmitPlayerData{"Me", "p0@x.ch", "01.01.2000", "Lions"};
  LeaderBoardWebgl* board = OpenPlayersRanking(web);
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(board->buttonArrowUp->interactable) << "nothing above the first page";
  for (int press = 0; press < 3; ++press) {
    ui::EventSystem::current()->SetSelected(&board->buttonArrowDown->gameObject());
    web.game.TapKey(keys::kReturn);
  }
  EXPECT_EQ(ShownRanks(*board), (std::vector<int>{21, 22, 23, 24, 25}));
  EXPECT_FALSE(board->buttonArrowDown->interactable);
  EXPECT_TRUE(board->buttonArrowUp->interactable);
  web.Shot("result-players-last-page");
}

TEST_F(WebEdition, AnEmptyRankingHidesEveryRowAndTheSelectorCyclesThroughTheThreeRankings) {
  WebGame web;
  ASSERT_NE(web.game.session, nullptr);
  RegisterScreenWebgl::SPD = SubmitPlayerData{"Me", "me@x.ch", "01.01.2000", "Lions"};
  LeaderBoardWebgl* board = OpenPlayersRanking(web);
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->list.empty());
  EXPECT_TRUE(ShownRanks(*board).empty());
  EXPECT_FALSE(board->buttonArrowUp->interactable);

  LeaderboardSelector* selector = web.gui()->leaderboardSelector.Get();
  ASSERT_EQ(selector->leaderBoards.size(), 3u);
  struct Step {
    int index;
    const char* left;
    const char* right;
  };
  // From all players (0): right to the team's players (1), to the teams (2), and round to all players.
  const Step steps[] = {{1, "Players", "Teams"}, {2, "My team", "Players"}, {0, "Teams", "My team"}};
  for (const Step& step : steps) {
    ui::EventSystem::current()->SetSelected(&selector->rightArrowText->transform().parent()->gameObject());
    web.game.TapKey(keys::kReturn);
    EXPECT_EQ(selector->index, step.index);
    EXPECT_EQ(selector->leftArrowText->text, step.left);
    EXPECT_EQ(selector->rightArrowText->text, step.right);
    EXPECT_TRUE(selector->leaderBoards[static_cast<std::size_t>(step.index)]->gameObject().activeInTree());
  }
}

TEST_F(WebEdition, TheBonusPeriodDoublesTheScoreFromItsFirstDayUntilItsEndDay) {
  struct Case {
    Date day;
    int hour;
    bool doubled;
  };
  const Case cases[] = {
      {{2027, 8, 11}, 23, false}, {{2027, 8, 12}, 0, true}, {{2027, 8, 12}, 23, true}, {{2027, 8, 13}, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day.Day) + " at " + std::to_string(c.hour));
    WebGame web;
    ASSERT_NE(web.game.session, nullptr);
    DWGUIManagerWebgl* gui = web.gui();
    ASSERT_EQ(gui->bonusStartDate.Day, 12);
    const std::time_t now = c.day.Midnight() + c.hour * 3600;
    gui->currentTime = [now] { return now; };
    for (int i = 0; i < 240; ++i) {
      web.game.Step();
      if (!web.OpenPopUp().empty()) web.game.TapKey(keys::kEscape);  // the coins tutorial
    }
    const float points = GameManager::Instance().Points();
    FindInstance<DWLevelManager>()->ReachGoal();
    web.game.Step(2);
    EXPECT_EQ(gui->FinalScore, RecordedPoints(points) * (c.doubled ? 2 : 1));
    EXPECT_EQ(gui->BonusText->activeInTree(), c.doubled);
    if (c.doubled && c.hour == 0) web.Shot("register-bonus");
  }
}

TEST_F(WebEdition, TheLanguageButtonPressedFourTimesComesBackToTheLanguageItStartedFrom) {
  WebGame web;
  ASSERT_NE(web.game.session, nullptr);
  LocalizationTable& table = *LocalizationTable::Find();
  const AvailableLanguage start = table.currentLanguage();
  std::vector<AvailableLanguage> seen;
  for (int i = 0; i < 4; ++i) {
    web.gui()->OnLanguageButtonPress();
    seen.push_back(table.currentLanguage());
  }
  EXPECT_EQ(seen.back(), start);
  EXPECT_EQ(seen.front(), AvailableLanguage::German) << "from English, the next language";
}

/// A controller player, in a window, through SDL's event queue: the form of a returning player is filled in, so
/// the D-pad reaches Submit and A sends it; on the result panel the D-pad reaches "New player".
TEST_F(WebEdition, AControllerPlayerSendsAStoredRegistrationAndReachesNewPlayer) {
  WindowGame game("LevelCity", Edition::Web);
  ASSERT_NE(game.session, nullptr);
  ASSERT_TRUE(game.PlugController());
  Preferences& preferences = Services::Get<Preferences>();
  preferences.SetString(RegisterScreenWebgl::kPseudoKey, "Cleo");
  preferences.SetString(RegisterScreenWebgl::kEmailKey, "cleo@x.ch");
  preferences.SetString(RegisterScreenWebgl::kBirthDateKey, "05.06.2007");
  preferences.SetString(RegisterScreenWebgl::kTeamKey, "Martigny Handball");
  preferences.SetInt(RegisterScreenWebgl::kSportKey, 0);
  game.StepSeconds(0.5);
  while (PopUp::IsAnyOpen()) game.TapButton(SDL_CONTROLLER_BUTTON_B);
  FindInstance<DWLevelManager>()->ReachGoal();
  auto* gui = game.scene().FindObjectOfType<DWGUIManagerWebgl>();
  ASSERT_TRUE(game.StepUntil([&] { return gui->registerStandAlone->activeInTree(); }, 5.0));
  auto* form = game.scene().FindObjectOfType<RegisterScreenWebgl>();
  ASSERT_TRUE(game.StepUntil([&] { return !form->teamData.handball.empty(); }, 10.0));

  const GameObject* submit = form->tabOrder->objectTabs.back().tabObject.Get();
  for (int i = 0; i < 12 && ui::EventSystem::current()->selected() != submit; ++i)
    game.TapButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_EQ(ui::EventSystem::current()->selected(), submit)
      << "the D-pad reaches Submit, not " << ui::EventSystem::current()->selected()->name << " under "
      << ui::EventSystem::current()->selected()->transform().parent()->gameObject().name;
  game.TapButton(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(game.StepUntil([&] { return gui->winStandAlone->activeInTree(); }, 10.0));
  EXPECT_EQ(gui->TeamName->text, "Martigny Handball");

  game.StepSeconds(0.5);
  GameObject* newPlayer = nullptr;
  for (ui::Button* button : gui->winStandAlone->GetComponentsInChildren<ui::Button>())
    if (button->gameObject().name == "NewPlayer") newPlayer = &button->gameObject();
  ASSERT_NE(newPlayer, nullptr);
  for (int i = 0; i < 4 && ui::EventSystem::current()->selected() != newPlayer; ++i)
    game.TapButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_EQ(ui::EventSystem::current()->selected(), newPlayer)
      << "not " << ui::EventSystem::current()->selected()->name;
  game.TapButton(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(DWGUIManagerWebgl::newPlayer);
  EXPECT_FALSE(preferences.Has(RegisterScreenWebgl::kEmailKey)) << "the next person starts with an empty form";
}

TEST_F(WebEdition, TheWebMenuShowsTheRankingsAndEscapeLeadsBackThenOut) {
  service.AddPlayers(12);
  ShippedGame game(ShotSize(), "Menu",
                   std::getenv("DASHWELL_SHOTS_DIR") ? ShippedGame::Frames::Captured : ShippedGame::Frames::NotDrawn,
                   {}, Edition::Web);
  ASSERT_NE(game.session, nullptr);
  game.Step(5);
  auto* menu = game.scene().FindObjectOfType<MenuGuiManagerWebgl>();
  ASSERT_NE(menu, nullptr) << "the web menu stands in for the shared one";
  ASSERT_TRUE(menu->startScreen->activeInTree());
  // Down from the first button reaches the rankings; Return opens them.
  game.TapKey(keys::kDown);
  game.TapKey(keys::kDown);
  ASSERT_EQ(ui::EventSystem::current()->selected()->name, "Rankings");
  game.TapKey(keys::kReturn);
  ASSERT_TRUE(menu->leaderboardScreen->activeInTree());
  LeaderBoardWebgl* players = menu->rankings->leaderBoards[0].Get();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!players->leaderboard->activeInTree() && std::chrono::steady_clock::now() < end) {
    game.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(players->leaderboard->activeInTree());
  EXPECT_EQ(ShownRanks(*players).size(), 10u);
  if (const char* folder = std::getenv("DASHWELL_SHOTS_DIR")) {
    game.session->platform().render().RequestScreenshot(
        std::string(folder) + "/menu-rankings-" + std::to_string(ShotSize().width) + ".png", Time::FrameCount() + 1);
    game.Step(2);
  }
  game.TapKey(keys::kEscape);
  EXPECT_TRUE(menu->startScreen->activeInTree());
  EXPECT_FALSE(game.session->engine().quitRequested());
  game.TapKey(keys::kEscape);
  EXPECT_TRUE(game.session->engine().quitRequested());
}

}  // namespace
}  // namespace dw::test
