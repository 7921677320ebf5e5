// A save the game could not use is told to the player once, in their language, on the menu, whatever the log
// says; the pop-up closes with the keys like every other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShippedGame.hpp"
#include "localization/Text2DLocalizer.hpp"
#include "menus/main/SaveProblemNotice.hpp"
#include "support/LogCapture.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {
namespace {

// Gives the first save notice that is active in the scene, or nullptr. Boxes that exist but are
// switched off are passed over, so the same call can prove both that the notice came up and that
// it has gone.
PopUp* OpenSaveNotice(Scene& scene) {
  for (PopUp* box : scene.FindObjectsOfType<PopUp>())
    if (box->TemplateName() == "PopUpSaveProblem" && box->gameObject().activeInTree()) return box;
  return nullptr;
}

// `spoil` runs on the fresh save folder before the session opens, so the game meets the damage at
// start-up. `englishStart` is compared with the beginning of the message only; the wording after
// it is free to change.
struct NoticeCase {
  const char* story;
  std::function<void(const TempFolder&)> spoil;
  const char* englishStart;
};

TEST(SaveProblemNotice, TheMenuTellsThePlayerOnceWhatHappenedToTheirProgress) {
  // A folder under the save file's name cannot be opened as a file, and 4096 letters x lack the
  // header SQLite expects, so each case spoils a different step.
  const NoticeCase cases[] = {
      {"the save file cannot be opened: nothing is kept this session",
       [](const TempFolder& saves) { std::filesystem::create_directories(saves / "save.sqlite3"); },
       "Your progress cannot be saved right now"},
      {"the save file is not a database: a new one is started",
       [](const TempFolder& saves) { saves.Write("save.sqlite3", std::string(4096, 'x')); },
       "Your saved progress could not be read"},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.story);
    LogCapture log;
    ShippedGame game({640, 360}, {}, ShippedGame::Frames::NotDrawn, c.spoil);
    ASSERT_NE(game.session, nullptr);
    ASSERT_TRUE(game.StepUntilScene("Menu", 900));
    PopUp* notice = nullptr;
    // The condition also assigns `notice`, so once the wait succeeds the pointer is already set
    // for the checks below.
    ASSERT_TRUE(game.StepUntil([&] { return (notice = OpenSaveNotice(game.scene())) != nullptr; }, 60));
    ASSERT_TRUE(notice->text);
    // With 0 as its start position rfind can match only at index 0, which makes this a "begins
    // with" test.
    EXPECT_EQ(notice->text->text.rfind(c.englishStart, 0), 0u) << notice->text->text;

    // Return presses its focused button and the menu is the player's again.
    game.TapKey(keys::kReturn);
    game.Step(2);
    EXPECT_EQ(OpenSaveNotice(game.scene()), nullptr);
  }
}

TEST(SaveProblemNotice, TheMostSeriousProblemIsTheOneTold) {
  struct Row {
    SaveProblem problem;
    LocalizedTextKey told;
  };
  // Three of the rows set two problems at once, to pin which one wins: not saving over a failed
  // save, and a replaced database or a failed save over unreadable keys. The last row has
  // unreadable keys alone.
  SaveProblem notSaving;
  notSaving.notSaving = true;
  notSaving.saveFailed = true;
  SaveProblem replaced;
  replaced.databaseReplaced = true;
  replaced.unreadableKeys = {"Gender"};
  SaveProblem refused;
  refused.saveFailed = true;
  refused.unreadableKeys = {"Gender"};
  SaveProblem values;
  values.unreadableKeys = {"playerLevelDataList"};
  const Row rows[] = {{notSaving, LocalizedTextKey::SaveProblem_NotSaving},
                      {replaced, LocalizedTextKey::SaveProblem_Replaced},
                      {refused, LocalizedTextKey::SaveProblem_SaveFailed},
                      {values, LocalizedTextKey::SaveProblem_Unreadable}};
  for (const Row& row : rows) EXPECT_EQ(SaveProblemNotice::MessageFor(row.problem), row.told);
}

}  // namespace
}  // namespace dw::test
