/*
 * Feeds presses from scripts, pointers, controllers and keys into the input module and checks what
 * the static Input queries report frame by frame. Events given between steps are taken up by the
 * next Step, which fixes the down, held and up state for that frame. A watcher behaviour writes
 * this state to a journal during Update, so that whole sequences can be compared; other tests
 * query Input right after a step. Buttons combine several sources, and the last test shows the
 * answers when no module exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "platform/input/Input.hpp"
#include "support/TestInput.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

/// Notes, in Update, each frame's main-action state as "<frame>:<down><held><up>".
class MainActionWatcher final : public Behaviour {
 public:
  DASHWELL_COMPONENT(MainActionWatcher)
  std::vector<std::string>* journal = nullptr;
  void Update() override {
    if (!journal) return;
    std::string s = std::to_string(Time::FrameCount()) + ":";
    s += Input::GetButtonDown("MainAction") ? "D" : "-";
    s += Input::GetButton("MainAction") ? "H" : "-";
    s += Input::GetButtonUp("MainAction") ? "U" : "-";
    journal->push_back(s);
  }
};

class InputTest : public ::testing::Test {
 protected:
  // Only Update writes to the journal, so it may be destroyed before the world, unlike a journal
  // that teardown hooks write to.
  InputTest() { world.scene().CreateObject("Watcher").AddComponent<MainActionWatcher>().journal = &journal; }
  TestWorld world;
  TestInput input{world};
  std::vector<std::string> journal;
};

TEST_F(InputTest, AScriptedPressReachesTheMainActionInItsFrame) {
  input.script().PressAt(3, "MainAction");
  input.script().ReleaseAt(5, "MainAction");
  // A tap that starts and ends between two polls still reads as down and up in one frame.
  input.script().PressAt(7, "MainAction");
  input.script().ReleaseAt(7, "MainAction");
  world.Step(8);
  // The release frame reads as up but no longer held, so a press at 3 and a release at 5 are held
  // for frames 3 and 4. The tap in frame 7 has both edges and no held state.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"1:---", "2:---", "3:DH-", "4:-H-", "5:--U", "6:---", "7:D-U", "8:---"}));
}

TEST_F(InputTest, TheTestHelperPressesForTheNextFrame) {
  world.Step();
  // A tap of 2 is held for two frames: down in frame 2, still held in 3, up in 4.
  input.TapMainAction(2);
  world.Step(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"1:---", "2:DH-", "3:-H-", "4:--U"}));
  journal.clear();
  input.PressMainAction();
  world.Step();
  input.ReleaseMainAction();
  world.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"5:DH-", "6:--U"}));
}

TEST_F(InputTest, EverySourceHoldsTheButtonUntilTheLastLetsGo) {
  InputModule& m = input.module();
  const int main = buttons::IndexOf("MainAction");
  m.PointerButton(0, 0, true, {100, 100});  // a click on the game view
  m.ControllerButton(0, main, true);
  world.Step();
  m.PointerButton(0, 0, false, {100, 100});
  world.Step();
  // The click has ended but the controller still holds the button, so there must be no up edge
  // yet.
  EXPECT_TRUE(Input::GetButton("MainAction"));
  EXPECT_FALSE(Input::GetButtonUp("MainAction"));
  m.ControllerRemoved(0);  // unplugged while held
  world.Step();
  // Removing a controller lets go of what it held, and that counts as an ordinary release;
  // otherwise the button would stay down for good.
  EXPECT_TRUE(Input::GetButtonUp("MainAction"));
  EXPECT_FALSE(Input::GetButton("MainAction"));
}

TEST_F(InputTest, APressThatTheUiTakesIsNotTheMainAction) {
  InputModule& m = input.module();
  m.SetPointerFilter([](Vector2 at) { return at.y > 600.0f; });  // a button bar along the top
  m.PointerButton(0, 0, true, {640, 700});
  world.Step();
  EXPECT_FALSE(Input::GetButtonDown("MainAction"));
  // The filter keeps the press from the main action alone; the raw mouse button and the position
  // still report it.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), (Vector2{640, 700}));
  m.PointerButton(0, 0, false, {640, 700});
  // A finger lower down is the main action; the touch is counted.
  m.PointerButton(1, 0, true, {300, 200});
  world.Step();
  EXPECT_TRUE(Input::GetButtonDown("MainAction"));
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
  InputModule& m = input.module();
  m.KeyEvent(keys::kTab, true);
  m.ControllerButton(2, buttons::IndexOf("Right"), true);
  input.PressMainAction();
  world.Step();
  EXPECT_TRUE(Input::GetKeyDown(keys::kTab));
  EXPECT_TRUE(Input::GetButton("Right"));
  // Three kinds of source are held here: a key, a controller button and a scripted press. Losing
  // the focus must give each a proper up edge in the next frame, so that code waiting for a
  // release is not left hanging.
  m.FocusChanged(false);
  world.Step();
  EXPECT_TRUE(Input::GetKeyUp(keys::kTab));
  EXPECT_FALSE(Input::GetKey(keys::kTab));
  EXPECT_TRUE(Input::GetButtonUp("Right"));
  EXPECT_TRUE(Input::GetButtonUp("MainAction"));
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
  input.module().TextEntered("ab");
  input.module().TextEntered("\xc3\xa9");
  world.Step();
  // Text entered between two steps is joined in order, and the two-byte UTF-8 character comes
  // through whole.
  EXPECT_EQ(Input::inputString(), "ab\xc3\xa9");
  world.Step();
  EXPECT_EQ(Input::inputString(), "");
}

TEST(InputWithoutModule, ReadsAsNothingPressed) {
  TestWorld world;
  world.Step();
  EXPECT_FALSE(Input::GetButtonDown("MainAction"));
  EXPECT_FALSE(Input::GetKey(keys::kEscape));
  // Without a module there is no player either, so callers get null rather than an idle player.
  EXPECT_EQ(Input::GetPlayer(0), nullptr);
}

}  // namespace
}  // namespace dw::test
