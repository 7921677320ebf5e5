/*
 * Checks the game-services display on its shipped prefab: the board of one level, the board of all
 * levels, the trophies and the way the selection moves. A DisplayWorld signs in local services and
 * places the prefab; a test then submits scores, unlocks achievements or changes player data,
 * calls a Display method and reads the rows, cards and panels back. Data has to be in place before
 * the Display call whose result is checked. The parameterized test at the end draws the panels at
 * two screen sizes in four languages and collects layout faults.
 */
#include <gtest/gtest.h>

#include "MapWorld.hpp"
#include "app/ComponentTypes.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasScaling.hpp"
#include "platform/ui/EventSystem.hpp"
#include "support/LogCapture.hpp"
#include "support/ScreenLayout.hpp"
#include "widgets/AchievementCard.hpp"
#include "widgets/GameServicesDisplay.hpp"
#include "widgets/ScoreRow.hpp"

namespace dw::test {
namespace {

using namespace screen_layout;

/// The shipped game-services display under a canvas like the menu's, drawn at a screen size, with signed-in
/// local services and fresh progress.
class DisplayWorld {
 public:
  // The component types are registered before the prefab is loaded, since its components are
  // created by type. If the prefab or its component is missing, `display` stays null, which is why
  // each test asserts it before anything else.
  explicit DisplayWorld(PixelSize size = {1280, 720}) : world(folder, size) {
    RegisterComponentTypes();
    // A value of 0.5 lets the screen's width and height count equally in the scale.
    world.ui.canvas->gameObject().AddComponent<ui::CanvasScaling>().matchWidthOrHeight = 0.5f;
    services.SignIn();
    placed = Instantiate(Resources::Load<Prefab>("prefabs/menus/GameServicesDisplay"), &world.ui.canvas->transform());
    display = placed ? placed->GetComponent<GameServicesDisplay>() : nullptr;
  }

  // Returns the rows in child order and includes inactive ones, so a test can tell a hidden row
  // from an absent one. Children without a ScoreRow are skipped.
  std::vector<ScoreRow*> Rows(const Ref<GameObject>& container) const {
    std::vector<ScoreRow*> rows;
    for (Transform* child : container->transform().children())
      if (auto* row = child->gameObject().GetComponent<ScoreRow>()) rows.push_back(row);
    return rows;
  }
  // Takes the card by its position among the children, for example 0 for City and 5 for House. The
  // index is not checked, so it has to be below the number of cards.
  AchievementCard& Card(int level) const {
    return *display->achievementCards->transform()
                .children()[static_cast<std::size_t>(level)]
                ->gameObject()
                .GetComponent<AchievementCard>();
  }
  static std::string TextOf(const Ref<ui::Text>& text) { return text ? text->text : "<none>"; }
  static std::string SpriteOf(const Ref<ui::Image>& image) {
    return image && image->sprite ? image->sprite->name() : "<none>";
  }

  // The world is constructed on this folder, so the folder has to be declared before it; members
  // are destroyed in reverse order, which closes the world first.
  TempFolder folder;
  MapWorld world;
  GameServices services;
  GameObject* placed = nullptr;
  GameServicesDisplay* display = nullptr;
};

TEST(GameServicesDisplay, ALevelsBoardListsItsBestScoresOnRankedRowsOrSaysHowToGetOne) {
  DisplayWorld w;
  ASSERT_NE(w.display, nullptr);
  // The scores are submitted out of order so that the ranking is the display's or the services'
  // work: 40, 900, 120, 5 has to come out as 900, 120, 40, 5. The City score must not turn up on
  // the Lake board.
  for (int score : {40, 900, 120, 5}) w.services.SubmitScore("LeaderboardLake", score);
  w.services.SubmitScore("LeaderboardCity", 7777);
  w.display->SetLeaderbaordName(LeaderboardNames::LeaderboardLake);
  w.display->DisplayLevelLeaderboard();
  EXPECT_TRUE(w.display->leaderboardPanel->activeFlag());
  EXPECT_FALSE(w.display->achievementPanel->activeFlag());
  EXPECT_FALSE(w.display->emptyState->activeFlag());
  EXPECT_NE(DisplayWorld::TextOf(w.display->leaderboardTitle).find("Lake"), std::string::npos);
  const std::vector<ScoreRow*> rows = w.Rows(w.display->levelRows);
  // The list has five rows but Lake has four scores, so the fifth row has to exist and be
  // inactive.
  ASSERT_EQ(rows.size(), 5u);
  const std::vector<std::pair<std::string, std::string>> shown = {{"1", "900"}, {"2", "120"}, {"3", "40"}, {"4", "5"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    // An assertion, because the texts of a row in the wrong state would not be worth comparing.
    ASSERT_EQ(rows[i]->gameObject().activeFlag(), i < shown.size());
    if (i >= shown.size()) continue;
    EXPECT_EQ(DisplayWorld::TextOf(rows[i]->rank), shown[i].first);
    EXPECT_EQ(DisplayWorld::TextOf(rows[i]->score), shown[i].second);
    // The first ranks take their medal colour from podiumColors by index; ranks past its end share
    // otherRankColor.
    EXPECT_EQ(rows[i]->medal->color,
              i < w.display->podiumColors.size() ? w.display->podiumColors[i] : w.display->otherRankColor);
  }

  // The end screens name the leaderboard by its identifier; an unknown one is logged and changes nothing.
  w.display->SetLeaderboard("LeaderboardCity");
  // City has a single score. The rows are reused, so the second one, still filled from the Lake
  // board, has to be hidden.
  w.display->DisplayLevelLeaderboard();
  EXPECT_TRUE(rows[0]->gameObject().activeFlag());
  EXPECT_FALSE(rows[1]->gameObject().activeFlag());
  EXPECT_EQ(DisplayWorld::TextOf(rows[0]->score), "7777");
  // The capture starts just before the bad name is set, so the line it finds comes from that call.
  LogCapture log;
  w.display->SetLeaderboard("LeaderboardAtlantis");
  EXPECT_TRUE(log.Contains("LeaderboardAtlantis"));
  EXPECT_EQ(w.display->leaderboardName, LeaderboardNames::LeaderboardCity);

  // A level nobody ran in endless mode says how to get onto its board.
  w.display->SetLeaderboard("LeaderboardWork");
  // An empty board swaps the whole list for the empty state instead of showing blank rows.
  w.display->DisplayLevelLeaderboard();
  EXPECT_FALSE(w.display->levelRows->activeFlag());
  EXPECT_TRUE(w.display->emptyState->activeFlag());
  EXPECT_EQ(DisplayWorld::TextOf(w.display->emptyText), w.display->emptyLevelText.ToString());
  // Compares with the words as well, since the check above would also pass if both texts were the
  // same wrong one.
  EXPECT_NE(DisplayWorld::TextOf(w.display->emptyText).find("endless"), std::string::npos);
}

TEST(GameServicesDisplay, TheEveryLevelBoardNamesEachLevelWithItsBestScoreOrItsEmptyState) {
  DisplayWorld w;
  ASSERT_NE(w.display, nullptr);
  w.display->DisplayLeaderboard();
  EXPECT_FALSE(w.display->allRows->activeFlag()) << "no level has a score yet";
  EXPECT_TRUE(w.display->emptyState->activeFlag());
  EXPECT_EQ(DisplayWorld::TextOf(w.display->emptyText), w.display->emptyAllText.ToString());

  // Two scores for one level: the row has to show the higher, 7777, and not the first one
  // submitted.
  w.services.SubmitScore("LeaderboardCity", 300);
  w.services.SubmitScore("LeaderboardCity", 7777);
  w.services.SubmitScore("LeaderboardHouse", 64);
  w.display->DisplayLeaderboard();
  EXPECT_TRUE(w.display->allRows->activeFlag());
  EXPECT_FALSE(w.display->emptyState->activeFlag());
  EXPECT_FALSE(w.display->levelRows->activeFlag());
  const std::vector<ScoreRow*> rows = w.Rows(w.display->allRows);
  // Every level has a row here even without a score, and the rows follow the order of the levels:
  // City is 0, Mountain 1 and House 5.
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(DisplayWorld::TextOf(rows[0]->label), "City");
  EXPECT_EQ(DisplayWorld::TextOf(rows[0]->score), "7777");
  EXPECT_EQ(DisplayWorld::TextOf(rows[5]->label), "House");
  EXPECT_EQ(DisplayWorld::TextOf(rows[5]->score), "64");
  EXPECT_EQ(DisplayWorld::TextOf(rows[1]->label), "Mountain");
  // A level without a score keeps its row and shows a placeholder text, unlike the level board,
  // which hides its unused rows.
  EXPECT_EQ(DisplayWorld::TextOf(rows[1]->score), w.display->noScoreText.ToString());
}

TEST(GameServicesDisplay, EachTrophyShowsItsLevelItsStateAndTheObjectivesItTakes) {
  DisplayWorld w;
  ASSERT_NE(w.display, nullptr);
  // Three different states are prepared: City meets two of its three objectives, House has its
  // achievement unlocked, and Sports Hall has nothing.
  PlayerLevelData* city = PlayerData::GetPlayerLevelData("LevelCity");
  city->hasPassedFinishLine = true;
  city->hasBeatedTragetScore = true;
  // The level data of House is left untouched, so its three marks can be shown as met only because
  // the achievement is unlocked.
  w.services.UnlockAchievement("AchivementHouse", {});
  w.display->DisplayAchivement();
  EXPECT_TRUE(w.display->achievementPanel->activeFlag());
  EXPECT_FALSE(w.display->leaderboardPanel->activeFlag());
  // Only House counts; the two objectives met in City do not make a trophy.
  EXPECT_EQ(DisplayWorld::TextOf(w.display->achievementCount), "1 / 10");

  // Sprites are compared by name, so the expectations follow whatever pictures the prefab carries.
  const std::string won = w.display->unlockedBadge.Get()->name();
  const std::string locked = w.display->lockedBadge.Get()->name();
  const std::string met = w.display->metSprite.Get()->name();
  const std::string unmet = w.display->unmetSprite.Get()->name();
  // One trophy as it should look; `level` is the card's position and the three marks hold sprite
  // names.
  struct Expected {
    int level;
    std::string title, badge, finish, collectibles, score;
    bool unlocked;
  };
  for (const Expected& e :
       {Expected{0, "City", locked, met, unmet, met, false}, Expected{5, "House", won, met, met, met, true},
        Expected{9, "Sports Hall", locked, unmet, unmet, unmet, false}}) {
    SCOPED_TRACE(e.title);
    AchievementCard& card = w.Card(e.level);
    EXPECT_EQ(DisplayWorld::TextOf(card.title), e.title);
    EXPECT_EQ(DisplayWorld::TextOf(card.status),
              (e.unlocked ? w.display->achievementTitle : w.display->lockedText).ToString());
    EXPECT_EQ(DisplayWorld::SpriteOf(card.badge), e.badge);
    EXPECT_EQ(card.status->fontStyle, e.unlocked ? ui::FontStyle::Bold : ui::FontStyle::Normal);
    EXPECT_EQ(card.picture->color, e.unlocked ? Color::White() : w.display->lockedPictureColor);
    EXPECT_NE(card.picture->sprite, nullptr) << "every trophy has its level's picture";
    EXPECT_EQ(DisplayWorld::SpriteOf(card.finishMark), e.finish);
    EXPECT_EQ(DisplayWorld::SpriteOf(card.collectiblesMark), e.collectibles);
    EXPECT_EQ(DisplayWorld::SpriteOf(card.scoreMark), e.score);
  }
}

TEST(GameServicesDisplay, ClosingAPanelHandsTheSelectionBackToTheControlThatOpenedIt) {
  DisplayWorld w;
  ASSERT_NE(w.display, nullptr);
  auto& events = w.world.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
  GameObject& opener = w.world.ui.Element("Opener", {0, -300}, {200, 80});
  opener.AddComponent<ui::Image>();
  opener.AddComponent<ui::Button>();
  // The opener is selected before the panel opens, as it would be after a press with the keys, so
  // there is a control to return to.
  events.SetSelected(&opener);
  w.display->DisplayAchivement();
  ASSERT_NE(events.selected(), nullptr);
  EXPECT_EQ(events.selected()->name, "Close") << "the keys carry on inside the panel";
  w.display->DisplayLeaderboard();  // one panel replacing the other keeps the opener
  w.display->CloseDisplay();
  EXPECT_FALSE(w.display->leaderboardPanel->activeFlag());
  // Two panels were opened and one close is enough to return to the opener, so the second panel
  // must not have recorded the first one's Close button as its opener.
  EXPECT_EQ(events.selected(), &opener);
}

using LayoutCase = std::tuple<PixelSize, AvailableLanguage>;
// Each case pairs a screen size with a language, so the body runs once for every combination.
class GameServicesDisplayLayout : public testing::TestWithParam<LayoutCase> {};

// Every panel, full and empty, in every language: nothing leaves its panel or its row, nothing overlaps, and no
// text is squeezed far below its size.
TEST_P(GameServicesDisplayLayout, EveryPanelKeepsItsTextsWholeInsideItsRowsAndCards) {
  const auto [size, language] = GetParam();
  DisplayWorld w(size);
  ASSERT_NE(w.display, nullptr);
  // The language changes before any panel is shown, so the texts are filled in and measured in
  // that language.
  w.world.localization.ChangeLanguage(language);
  const std::string tag = std::string(LanguageCode(language));
  const bool grey = language == AvailableLanguage::English;
  // Steps a few frames so the layout and the picture are up to date, keeps a picture, then gathers
  // all faults of the view. An empty `list` leaves out the checks on single rows, as there are
  // none to see on an empty board.
  auto check = [&](const Ref<GameObject>& view, const std::string& name, const Ref<GameObject>& list) {
    w.world.Step(3);
    SCOPED_TRACE(name);
    KeepShot("services_" + name + "_" + tag, w.world.ui.grab.rgba, w.world.ui.grab.size, grey);
    // Every view passed in needs a child named "Panel", since the result of Find is used directly.
    GameObject& panel = view->transform().Find("Panel")->gameObject();
    std::vector<std::string> faults = ChildrenOutside(panel, {"Header"});
    for (const std::string& f : CrampedTexts(*view, 0.7f)) faults.push_back(f);
    for (const std::string& f : ShrunkButtonLabels(*view, 0.8f)) faults.push_back(f);
    if (list) {
      for (const std::string& f : OverlappingChildren(*list)) faults.push_back(f);
      for (Transform* item : list->transform().children())
        for (const std::string& f : ChildrenOutside(item->gameObject())) faults.push_back(f);
    }
    // Each fault is reported as its own non-fatal failure, so one run names all of them and still
    // goes on to the next panel.
    for (const std::string& f : faults) ADD_FAILURE() << f;
  };
  // The empty boards are checked first, while no score has been submitted. No leaderboard is
  // chosen in this test, so both level boards are for the one the display starts with.
  w.display->DisplayLevelLeaderboard();
  check(w.display->leaderboardPanel, "level_empty", {});
  w.display->DisplayLeaderboard();
  check(w.display->leaderboardPanel, "all_empty", {});
  for (int score : {2315, 1800, 960, 12}) w.services.SubmitScore("LeaderboardCity", score);
  // A five-digit score gives the score column a wide number to hold.
  w.services.SubmitScore("LeaderboardIndoorSports", 48120);
  w.display->DisplayLevelLeaderboard();
  check(w.display->leaderboardPanel, "level", w.display->levelRows);
  w.display->DisplayLeaderboard();
  check(w.display->leaderboardPanel, "all", w.display->allRows);
  // With one trophy unlocked and one objective met elsewhere, the cards are measured in mixed
  // states.
  w.services.UnlockAchievement("AchivementCity", {});
  PlayerData::GetPlayerLevelData("LevelLake")->hasPassedFinishLine = true;
  w.display->DisplayAchivement();
  check(w.display->achievementPanel, "trophies", w.display->achievementCards);
}

// Two sizes times four languages give eight cases.
INSTANTIATE_TEST_SUITE_P(Screens, GameServicesDisplayLayout,
                         testing::Combine(testing::Values(PixelSize{1280, 720}, PixelSize{1920, 1080}),
                                          testing::Values(AvailableLanguage::French, AvailableLanguage::English,
                                                          AvailableLanguage::German, AvailableLanguage::Italian)));

}  // namespace
}  // namespace dw::test
