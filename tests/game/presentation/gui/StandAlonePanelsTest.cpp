// The kiosk's panels after an endless run, from the game's level GUI: the win panel with the score, the
// registration form checked against the level's board, and the board with the player's rank.
#include <gtest/gtest.h>

#include <filesystem>

#include "GuiWorld.hpp"
#include "core/GameEdition.hpp"
#include "online/EmailAddress.hpp"
#include "online/RegisterScreen.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/ui/EventSystem.hpp"
#include "progress/LeaderBoard.hpp"
#include "progress/LeaderBoardData.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {
namespace {

using Outcome = Registration::Outcome;

/// A kiosk's endless City whose run has just ended with `points`, on the win panel.
class KioskPanels {
 public:
  explicit KioskPanels(float points, PixelSize screen = {0, 0}) : w(screen) {
    LeaderBoardData::Clear();
    LeaderBoardData::LoadLeaderBoard();
    GuiSetup setup;
    setup.endless = true;
    gui = &w.BuildFromPrefab(setup);
    w.game->SetPoints(points);
    gui->SetGameOverScreen(true);
    w.world.Step(30);  // the end screens take the main action a moment after they show
    form = gui->registerStandAlone ? gui->registerStandAlone->GetComponent<RegisterScreen>() : nullptr;
  }
  ~KioskPanels() { LeaderBoardData::Clear(); }

  void Tap(int scancode) {
    w.input.module().KeyEvent(scancode, true);
    w.world.Step();
    w.input.module().KeyEvent(scancode, false);
    w.world.Step();
  }
  void Type(const std::string& text) {
    w.input.module().TextEntered(text);
    w.world.Step();
  }
  void Fill(const std::string& pseudo, const std::string& email, const std::string& postalCode) {
    form->PseudoInput->SetText(pseudo);
    form->EmailInput->SetText(email);
    form->NPAInput->SetText(postalCode);
  }
  LevelLeaderBoardData& board() { return *LeaderBoardData::GetLeaderBoard("LevelCity"); }
  bool Red(const Ref<ui::Image>& line) { return line->color == form->invalidColor; }
  std::string Shot(const std::string& name) {
    std::filesystem::create_directories("screenshots");
    const std::string file = (std::filesystem::current_path() / "screenshots" / name).string();
    EXPECT_TRUE(SavePng(file, w.grab.rgba, w.grab.size)) << file;
    std::printf("screenshot: %s\n", file.c_str());
    return file;
  }

  ProvidedValue<GameEdition> kiosk{GameEdition::Kiosk};
  GuiWorld w;
  DWGUIManager* gui = nullptr;
  RegisterScreen* form = nullptr;
};

// A player registers with the keyboard alone: Return on the win panel's first button, Tab between the fields, the
// main action key typed as a letter, Return on Submit; the board shows them with their rank and is on disk.
TEST(StandAlonePanels, APlayerRegistersWithTheKeyboardAndTheBoardShowsTheirRank) {
  KioskPanels k(286.4f, {1280, 720});
  DWGUIManager& gui = *k.gui;
  ASSERT_TRUE(Shown(gui.winStandAlone)) << "the kiosk's end of an endless run is its win panel";
  EXPECT_FALSE(Shown(gui.gameOverEndlessView));
  EXPECT_EQ(gui.scoreStandAlone->text, "286");
  EXPECT_EQ(gui.backButton().name(), "BackToMenu");
  k.board().AddNewEntry("Bea", "bea@example.org", 1200, 400);
  k.Shot("kiosk_win_1280x720.png");

  k.Tap(keys::kReturn);
  ASSERT_TRUE(Shown(gui.registerStandAlone));
  EXPECT_FALSE(Shown(gui.winStandAlone));
  EXPECT_EQ(gui.backButton().name(), "backToStandAloneWinScreem");
  ASSERT_NE(k.form, nullptr);
  k.Tap(keys::kTab);
  // Space is a main action key: in a text field it is a space, and nothing is pressed.
  k.Type("Ada");
  k.Tap(keys::kSpace);
  k.Type(" L");
  k.Tap(keys::kTab);
  k.Type("ada@example.org");
  k.Tap(keys::kTab);
  k.Type("8000");
  EXPECT_EQ(k.form->PseudoInput->text(), "Ada L");
  EXPECT_EQ(k.form->EmailInput->text(), "ada@example.org");
  EXPECT_EQ(k.form->NPAInput->text(), "8000");
  EXPECT_TRUE(Shown(gui.registerStandAlone));
  k.Shot("kiosk_register_1280x720.png");

  k.Tap(keys::kTab);  // the terms
  k.Tap(keys::kTab);  // Submit
  k.Tap(keys::kReturn);
  ASSERT_TRUE(Shown(gui.leaderboardStandAlone));
  EXPECT_FALSE(Shown(gui.registerStandAlone));
  EXPECT_EQ(gui.backButton().name(), "BackToMenu");
  auto* view = gui.leaderboardStandAlone->GetComponent<LeaderBoard>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->numberEntry->text, "2.");
  EXPECT_EQ(view->nameEntry->text, "Ada L");
  ASSERT_EQ(view->leaderboard.size(), 5u);
  EXPECT_TRUE(view->leaderboard[0]->activeFlag());
  EXPECT_TRUE(view->leaderboard[1]->activeFlag());
  EXPECT_FALSE(view->leaderboard[2]->activeFlag()) << "two entries, two rows";
  EXPECT_EQ(view->leaderboard[1]->transform().Find("Name")->gameObject().GetComponent<ui::Text>()->text, "Ada L");
  EXPECT_EQ(view->leaderboard[1]->transform().Find("Score")->gameObject().GetComponent<ui::Text>()->text, "286");
  k.Shot("kiosk_leaderboard_1280x720.png");

  // On disk already: the store holds the entry.
  LevelLeaderBoardData stored;
  ASSERT_EQ(k.w.store.Load("CityLeaderBoard", stored), SaveStore::LoadResult::Loaded);
  ASSERT_EQ(stored.leaderboard.size(), 2u);
  EXPECT_EQ(stored.leaderboard[1].key, PlayerDataKey("ada@example.org", "Ada L", 8000));
  EXPECT_EQ(stored.leaderboard[1].score, 286);
}

TEST(StandAlonePanels, EscapeOnTheFormGoesBackToTheWinPanelAndThenToTheMenu) {
  KioskPanels k(50.0f);
  k.gui->goToRegsiterScreen();
  k.w.TapEscape();
  EXPECT_TRUE(Shown(k.gui->winStandAlone));
  EXPECT_FALSE(Shown(k.gui->registerStandAlone));
  EXPECT_TRUE(k.w.loadedScenes.empty());
  k.w.TapEscape();
  EXPECT_EQ(k.w.loadedScenes, std::vector<std::string>{"Menu"});
}

// What the form takes, as a table: each row fills the form, submits, and checks what came of it and which
// underline turned red.
TEST(StandAlonePanels, TheFormTakesOnlyACompleteRegistration) {
  // The e-mail field drops what no address holds as it is typed; the check itself takes only a whole address.
  for (const char* text : {"my mail: ada@example.org", "ada@example.org is mine", "ada @example.org",
                           "ada@ex ample.org", "ada..l@example.org"})
    EXPECT_FALSE(IsValidEmailAddress(text)) << text;
  struct Row {
    const char* pseudo;
    const char* email;
    const char* postalCode;
    Outcome outcome;
    bool pseudoRed, emailRed, postalCodeRed;
  };
  const Row rows[] = {
      {"Ada", "ada@example.org", "8000", Outcome::Registered, false, false, false},
      {"Ada", "Ada.Lovelace+kiosk@Example.CH", "1200", Outcome::Registered, false, false, false},
      {"Ada", "o'neil_2@mail.x-y.ch", "3000", Outcome::Registered, false, false, false},
      {"Ada", " ada@example.org ", "8000", Outcome::Registered, false, false, false},
      {"", "ada@example.org", "8000", Outcome::Incomplete, true, false, false},
      {"   ", "ada@example.org", "8000", Outcome::Incomplete, true, false, false},
      {"Ada", "", "8000", Outcome::Incomplete, false, true, false},
      {"Ada", "ada", "8000", Outcome::Incomplete, false, true, false},
      {"Ada", "ada@example", "8000", Outcome::Incomplete, false, true, false},
      {"Ada", "@example.org", "8000", Outcome::Incomplete, false, true, false},
      {"Ada", "ada@.org", "8000", Outcome::Incomplete, false, true, false},
      {"Ada", "ada@-example.org", "8000", Outcome::Incomplete, false, true, false},
      {"Ada", "ada.@example.org", "8000", Outcome::Incomplete, false, true, false},
      {"Ada", "ada@example.org", "", Outcome::Incomplete, false, false, true},
      {"Ada", "ada@example.org", "800", Outcome::Incomplete, false, false, true},
      {"", "", "", Outcome::Incomplete, true, true, true},
  };
  for (const Row& row : rows) {
    KioskPanels k(120.0f);
    k.gui->goToRegsiterScreen();
    k.Fill(row.pseudo, row.email, row.postalCode);
    const Registration result = k.form->SumbitData();
    const std::string what = std::string(row.pseudo) + " | " + row.email + " | " + row.postalCode;
    EXPECT_EQ(result.outcome, row.outcome) << what;
    EXPECT_EQ(k.Red(k.form->linePseudo), row.pseudoRed) << what;
    EXPECT_EQ(k.Red(k.form->lineMail), row.emailRed) << what;
    EXPECT_EQ(k.Red(k.form->lineNPA), row.postalCodeRed) << what;
    EXPECT_EQ(k.form->lineMail->transform().Find("Warning")->gameObject().activeFlag(), row.emailRed) << what;
    EXPECT_EQ(k.board().leaderboard.size(), row.outcome == Outcome::Registered ? 1u : 0u) << what;
    EXPECT_EQ(Shown(k.gui->leaderboardStandAlone), row.outcome == Outcome::Registered) << what;
  }
}

// Against the board: an e-mail address already used with another pseudonym is refused; a pseudonym already used
// by someone else is refused once with a two-digit suggestion, which the player can keep; a player already on
// the board is updated without those checks, keeping their best score.
TEST(StandAlonePanels, TheFormChecksThePlayerAgainstTheBoard) {
  {
    KioskPanels k(150.0f);
    k.board().AddNewEntry("Bea", "bea@example.org", 1200, 90);
    k.board().AddNewEntry("Cem", "cem@example.org", 3000, 300);
    k.gui->goToRegsiterScreen();

    k.Fill("Bea2", "bea@example.org", "1200");
    EXPECT_EQ(k.form->SumbitData().outcome, Outcome::EmailTaken);
    k.w.world.Step();
    const PopUp* mailPopUp = k.w.scene().FindObjectOfType<PopUp>();
    ASSERT_NE(mailPopUp, nullptr);
    EXPECT_EQ(mailPopUp->TemplateName(), "PopUpRegisterMail");
    EXPECT_EQ(k.board().leaderboard.size(), 2u);
    k.Tap(keys::kEscape);
    k.w.world.Step(2);

    k.Fill("Cem", "ada@example.org", "8000");
    EXPECT_EQ(k.form->SumbitData().outcome, Outcome::PseudonymTaken);
    const std::string suggested = k.form->PseudoInput->text();
    ASSERT_EQ(suggested.size(), 5u) << suggested;
    EXPECT_EQ(suggested.substr(0, 3), "Cem");
    const int suffix = std::stoi(suggested.substr(3));
    EXPECT_GE(suffix, 10);
    EXPECT_LE(suffix, 99);
    k.w.world.Step();
    ASSERT_NE(k.w.scene().FindObjectOfType<PopUp>(), nullptr);
    EXPECT_EQ(k.w.scene().FindObjectOfType<PopUp>()->TemplateName(), "PopUpRegisterPseudo");
    k.Tap(keys::kEscape);
    k.w.world.Step(2);
    const Registration kept = k.form->SumbitData();
    EXPECT_EQ(kept.outcome, Outcome::Registered);
    EXPECT_EQ(kept.rank, 2);
  }

  // Bea again, with the same three details: her 150 beats her 90, and no uniqueness check stands in the way.
  KioskPanels again(150.0f);
  again.board().AddNewEntry("Bea", "bea@example.org", 1200, 90);
  again.board().AddNewEntry("Bob", "bob@example.org", 1201, 500);
  again.gui->goToRegsiterScreen();
  again.Fill("Bea", "bea@example.org", "1200");
  const Registration bea = again.form->SumbitData();
  EXPECT_EQ(bea.outcome, Outcome::Registered);
  EXPECT_EQ(bea.rank, 2);
  ASSERT_EQ(again.board().leaderboard.size(), 2u);
  EXPECT_EQ(again.board().leaderboard[1].score, 150);
}

TEST(StandAlonePanels, ThePanelsAreFinishedScreensAtFullHd) {
  KioskPanels k(1432.0f, {1920, 1080});
  for (int i = 0; i < 8; ++i)
    k.board().AddNewEntry("Runner" + std::to_string(i), "r" + std::to_string(i) + "@example.org", 1000 + i,
                          2000 - 150 * i);
  k.Shot("kiosk_win_1920x1080.png");
  k.gui->goToRegsiterScreen();
  k.w.world.Step(3);
  k.Fill("", "not an address", "12");
  k.form->SumbitData();
  k.w.world.Step(3);
  k.Shot("kiosk_register_invalid_1920x1080.png");
  k.Fill("Maximilian", "max@example.org", "8001");
  ASSERT_EQ(k.form->SumbitData().outcome, Outcome::Registered);
  k.w.world.Step(3);
  k.Shot("kiosk_leaderboard_1920x1080.png");
  auto* view = k.gui->leaderboardStandAlone->GetComponent<LeaderBoard>();
  int shown = 0;
  for (const Ref<GameObject>& row : view->leaderboard) shown += row->activeFlag() ? 1 : 0;
  EXPECT_EQ(shown, 5) << "nine entries, the best five shown";
  EXPECT_EQ(view->numberEntry->text, "5.");
}

}  // namespace
}  // namespace dw::test
