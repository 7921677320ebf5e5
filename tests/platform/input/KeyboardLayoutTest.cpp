/*
 * Loads keyboard maps and layouts from JSON and checks which keys press which buttons. The fixture
 * loads the test data's player list into the input module, and Pressed tries one key through a
 * full press and release. The tests switch layouts, also while a key is held, and disable the
 * maps. The last two feed in faulty files and lists: bad map entries are skipped, while a bad
 * player list is refused as a whole.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/input/Input.hpp"
#include "support/LogCapture.hpp"
#include "support/TestInput.hpp"

namespace dw::test {
namespace {

class KeyboardLayoutTest : public ::testing::Test {
 protected:
  KeyboardLayoutTest() {
    // EXPECT rather than ASSERT, because an ASSERT returns from its function with a value-less
    // return, which a constructor does not allow.
    EXPECT_TRUE(input.module().LoadPlayers(std::string(DASHWELL_TEST_DATA_DIR) + "/input/Players.json"));
  }
  // Presses the key for one frame and releases it for the next, so each call leaves the key up and
  // calls do not affect one another. The answer is read before the release.
  bool Pressed(int scancode) {
    input.module().KeyEvent(scancode, true);
    world.Step();
    const bool down = Input::GetButtonDown("MainAction");
    input.module().KeyEvent(scancode, false);
    world.Step();
    return down;
  }
  TestWorld world;
  TestInput input{world};
};

TEST_F(KeyboardLayoutTest, TheGamesMapsAndTheFourLayoutsBindTheMainAction) {
  InputPlayer& player = *Input::GetPlayer(0);
  EXPECT_EQ(player.layoutCount(), 4);
  EXPECT_TRUE(Pressed(keys::kSpace));
  EXPECT_FALSE(Pressed(keys::kA));

  // The kiosk's -A, -S, -D, -F: each layout puts the main action on its own key, and only there.
  const int layoutKeys[] = {keys::kA, keys::kS, keys::kD, keys::kF};
  for (int layout = 1; layout <= 4; ++layout) {
    // The maps in use must go first, or Space and the previous layout's key would still press the
    // main action.
    player.ClearMaps();
    ASSERT_TRUE(player.LoadLayout(layout));
    player.SetMapsEnabled(true);
    EXPECT_EQ(player.currentLayout(), layout);
    // Layout 1 answers to the first key alone, layout 2 to the second, and so on; the other three
    // must do nothing.
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(Pressed(layoutKeys[k]), k == layout - 1) << "layout " << layout << " key " << k;
    EXPECT_FALSE(Pressed(keys::kSpace)) << "layout " << layout;
  }
  LogCapture log;
  // Layouts count from 1, so with four of them 5 is the first number past the end.
  EXPECT_FALSE(player.LoadLayout(5));
  EXPECT_TRUE(log.Contains("no keyboard layout 5"));
}

TEST_F(KeyboardLayoutTest, SwitchingLayoutWhileAKeyIsHeldReleasesWhatItNoLongerPresses) {
  InputPlayer& player = *Input::GetPlayer(0);
  input.module().KeyEvent(keys::kSpace, true);
  world.Step();
  EXPECT_TRUE(Input::GetButton("MainAction"));
  player.ClearMaps();
  player.LoadLayout(1);
  // The new layout does not bind Space, so the button is released although no key event arrived.
  world.Step();
  EXPECT_TRUE(Input::GetButtonUp("MainAction"));
  EXPECT_FALSE(Input::GetButton("MainAction"));
  EXPECT_TRUE(Input::GetKey(keys::kSpace));  // the key itself is still down
}

TEST_F(KeyboardLayoutTest, DisabledMapsPressNothing) {
  Input::GetPlayer(0)->SetMapsEnabled(false);
  EXPECT_FALSE(Pressed(keys::kSpace));
}

TEST(KeyboardMap, BadEntriesAreSkippedWithALogLineAndTheRestKept) {
  LogCapture log;
  const KeyboardMap map = KeyboardMap::Load(std::string(DASHWELL_TEST_FIXTURES_DIR) + "/input/Broken.json");
  EXPECT_TRUE(log.Contains("unknown key '\"NoSuchKey\"'"));
  EXPECT_TRUE(log.Contains("unknown key '42'"));
  EXPECT_TRUE(log.Contains("no button 'Jump'"));
  EXPECT_TRUE(map.Maps(buttons::IndexOf("MainAction"), keys::kSpace));
  EXPECT_TRUE(map.Maps(buttons::IndexOf("Pause"), keys::kP));
  // A file that cannot be read gives an empty map instead of an exception.
  EXPECT_TRUE(KeyboardMap::Load("/no/such/map.json").empty());
}

TEST(PlayerList, ABadListKeepsThePlayersAsTheyWere) {
  LogCapture log;
  InputModule module;
  module.mainPlayer().AddMap(
      KeyboardMap::FromJson(nlohmann::json::parse(R"({"buttons": {"MainAction": ["Space"]}})"), "test"));
  // An empty list, a list with just player 1 and a value that is not an object are each refused.
  for (const char* text : {R"({"players": []})", R"({"players": [{"id": 1}]})", R"([1, 2])"}) {
    EXPECT_FALSE(module.PlayersFromJson(nlohmann::json::parse(text), ".", "test")) << text;
  }
  // The map added before the attempts is still there, and player 1 from the second list was not
  // created, so a refused list leaves nothing half applied.
  EXPECT_EQ(module.mainPlayer().maps().size(), 1u);
  EXPECT_FALSE(module.LoadPlayers("/no/such/Players.json"));
  EXPECT_EQ(module.FindPlayer(1), nullptr);
}

}  // namespace
}  // namespace dw::test
