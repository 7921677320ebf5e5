/*
 * Feeds pointer, keyboard and controller input into small button scenes and checks who receives
 * it: clicks, hover, drags, selection and the game's own main action. Input goes in through
 * UiWorld, the event system hands it to the objects, and click counters or a shared text log show
 * what arrived and in which order. The world is stepped after the scene is built and before the
 * first input, so that there is something laid out to hit. Positions are canvas units measured
 * from the screen's centre.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiWorld.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/UiLayout.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

/// Writes down the pointer and selection events its object hears.
class Recorder : public Component,
                 public ui::PointerEnterHandler,
                 public ui::PointerExitHandler,
                 public ui::BeginDragHandler,
                 public ui::DragHandler,
                 public ui::EndDragHandler,
                 public ui::SelectHandler,
                 public ui::DeselectHandler {
 public:
  DASHWELL_COMPONENT(Recorder)
  std::vector<std::string>* log = nullptr;
  // Runs inside the select event, after it is logged, so a test can try to change the selection
  // from within a handler.
  std::function<void()> onSelect;
  void OnPointerEnter(ui::PointerInfo&) override { Write("enter"); }
  void OnPointerExit(ui::PointerInfo&) override { Write("exit"); }
  void OnBeginDrag(ui::PointerInfo&) override { Write("begin drag"); }
  void OnDrag(ui::PointerInfo&) override { Write("drag"); }
  void OnEndDrag(ui::PointerInfo&) override { Write("end drag"); }
  void OnSelect(ui::EventInfo&) override {
    Write("select");
    if (onSelect) onSelect();
  }
  void OnDeselect(ui::EventInfo&) override { Write("deselect"); }

 private:
  // The log must be set before the object hears its first event. Entries start with the object's
  // name, so several recorders can share one log and keep their common order, as in "First
  // deselect", "Second select".
  void Write(const std::string& what) { log->push_back(gameObject().name + " " + what); }
};

/// Writes down only the pointer coming and going.
class HoverRecorder : public Component, public ui::PointerEnterHandler, public ui::PointerExitHandler {
 public:
  // It implements no drag interface, so a drag that starts on its object goes to a parent that
  // does.
  DASHWELL_COMPONENT(HoverRecorder)
  std::vector<std::string>* log = nullptr;
  void OnPointerEnter(ui::PointerInfo&) override { log->push_back(gameObject().name + " enter"); }
  void OnPointerExit(ui::PointerInfo&) override { log->push_back(gameObject().name + " exit"); }
};

ui::EventSystem& AddEventSystem(UiWorld& w) {
  return w.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
}

/// A button with a face that takes the pointer, counting its clicks.
ui::Button& CountingButton(UiWorld& w, const std::string& name, Vector2 at, Vector2 size, int& clicks,
                           GameObject* parent = nullptr) {
  // The counter is captured by reference and must live as long as the button can still be clicked.
  GameObject& o = w.Element(name, at, size, parent);
  auto& face = o.AddComponent<ui::Image>();
  auto& button = o.AddComponent<ui::Button>();
  button.targetGraphic = &face;
  button.onClick.AddListener([&clicks] { ++clicks; });
  return button;
}

TEST(EventSystem, ClicksReachTheTopmostGraphicAndCanvasGroupsGateTheirChildren) {
  struct Case {
    const char* name;
    bool outerInteractable, outerBlocks, innerInteractable, innerBlocks, innerIgnoresParents;
    // The clicks expected on each button after one click in the middle.
    int front, behind;
  };
  const Case cases[] = {
      {"open groups: the front button", true, true, true, true, false, 1, 0},
      {"outer group not interactable: nothing, the front still covers", false, true, true, true, false, 0, 0},
      {"inner group not interactable: nothing", true, true, false, true, false, 0, 0},
      {"outer group lets the pointer through: the button behind", true, false, true, true, false, 0, 1},
      {"inner group lets it through under a locked outer one", false, true, true, false, false, 0, 1},
      {"inner group ignores the locked outer one", false, true, true, true, true, 1, 0},
  };
  // A new world for each case, so that no selection, hover or count carries over.
  for (const Case& c : cases) {
    UiWorld w;
    AddEventSystem(w);
    int front = 0, behind = 0;
    // Created first, so it lies beneath the groups and the front button that follow.
    CountingButton(w, "Behind", {0, 0}, {300, 200}, behind);
    GameObject& outer = w.Element("Outer", {0, 0}, {300, 200});
    auto& outerGroup = outer.AddComponent<ui::CanvasGroup>();
    outerGroup.interactable = c.outerInteractable;
    outerGroup.blocksRaycasts = c.outerBlocks;
    GameObject& inner = w.Element("Inner", {0, 0}, {300, 200}, &outer);
    auto& innerGroup = inner.AddComponent<ui::CanvasGroup>();
    innerGroup.interactable = c.innerInteractable;
    innerGroup.blocksRaycasts = c.innerBlocks;
    // With this set the outer group no longer counts: in the last case the outer one is locked,
    // yet the front button still gets its click. Without it both groups must allow the click.
    innerGroup.ignoreParentGroups = c.innerIgnoresParents;
    CountingButton(w, "Front", {0, 0}, {200, 100}, front, &inner);
    w.Step();
    w.Click({0, 0});
    EXPECT_EQ(front, c.front) << c.name;
    EXPECT_EQ(behind, c.behind) << c.name;
    // Beside the front button only the one behind is there.
    w.Click({130, 0});
    // At x = 130 the pointer is outside the front button, which ends at 100, but inside the one
    // behind, which ends at 150. The groups span the same 300 units and still take no click there.
    EXPECT_EQ(behind, c.behind + 1) << c.name;
  }
}

TEST(EventSystem, AHitTestAfterTheGraphicWasDestroyedFindsNothing) {
  UiWorld w;
  AddEventSystem(w);
  int clicks = 0;
  ui::Button& button = CountingButton(w, "Gone", {0, 0}, {200, 100}, clicks);
  w.Step();
  // Shows first that the button can be hit, so that the null further down is the work of the
  // destruction.
  EXPECT_NE(ui::UiLayout::Raycast(w.Screen({0, 0})), nullptr);
  w.scene().Destroy(button.gameObject());
  w.Step();  // drawn once more, then freed at the end of the frame
  EXPECT_EQ(ui::UiLayout::Raycast(w.Screen({0, 0})), nullptr);
  w.Click({0, 0});
  EXPECT_EQ(clicks, 0);
}

TEST(EventSystem, HoverBubblesUpAndADragTakesThePressAwayFromTheButton) {
  UiWorld w;
  AddEventSystem(w);
  std::vector<std::string> log;
  GameObject& list = w.Element("List", {0, 0}, {400, 300});
  list.AddComponent<ui::Image>();
  list.AddComponent<Recorder>().log = &log;
  int clicks = 0;
  ui::Button& row = CountingButton(w, "Row", {0, 50}, {300, 60}, clicks, &list);
  row.gameObject().AddComponent<HoverRecorder>().log = &log;
  // The list ends at x = 200, so the pointer starts outside it and nothing is logged.
  w.MoveTo({250, 0});
  w.Step();
  EXPECT_TRUE(log.empty());

  // The row is hit first and its parent hears the same move after it, which gives the order row,
  // then list.
  w.MoveTo({0, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"Row enter", "List enter"}));
  EXPECT_EQ(row.currentSelectionState(), ui::SelectionState::Highlighted);
  log.clear();

  // A press and release without moving is a click; the list hears nothing.
  w.Click({0, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.empty());

  // Moving less than the drag threshold is still a click; past it the list drags and the row does not click.
  w.Press({0, 50});
  w.MoveTo({5, 50});
  EXPECT_TRUE(log.empty());
  // A move of 30 units from the press crosses the threshold. The list hears the begin and a first
  // drag before the row's exit; it gets no exit of its own, since (0, 0) is still inside it.
  w.MoveTo({0, 20});
  w.MoveTo({0, 0});
  w.Release({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"List begin drag", "List drag", "Row exit", "List drag", "List end drag"}));
  EXPECT_EQ(row.currentSelectionState(), ui::SelectionState::Normal);
  log.clear();

  // Beyond the list's edges at 200 and 150, so now the list is left too.
  w.MoveTo({250, 160});
  EXPECT_EQ(log, (std::vector<std::string>{"List exit"}));
}

TEST(EventSystem, APressOnTheUiIsNotTheGamesMainAction) {
  UiWorld w;
  AddEventSystem(w);
  int clicks = 0;
  CountingButton(w, "Pause", {250, 130}, {80, 80}, clicks);
  w.Step();
  InputPlayer& player = w.input().mainPlayer();

  // The press lands on the button, so the click counts there and the player's action stays up.
  w.Press({250, 130});
  EXPECT_FALSE(player.GetButton("MainAction"));
  w.Release({250, 130});
  EXPECT_EQ(clicks, 1);

  // No graphic lies at (0, 0), as the button spans 210 to 290 across, so the same press reaches
  // the game.
  w.Press({0, 0});
  EXPECT_TRUE(player.GetButtonDown("MainAction"));
  w.Release({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST(EventSystem, ControllerAndKeysNavigateBetweenButtonsAndSubmit) {
  UiWorld w;
  auto& system = AddEventSystem(w);
  int top = 0, middle = 0, bottom = 0, side = 0;
  ui::Button& topButton = CountingButton(w, "Top", {0, 100}, {200, 60}, top);
  ui::Button& middleButton = CountingButton(w, "Middle", {0, 0}, {200, 60}, middle);
  ui::Button& bottomButton = CountingButton(w, "Bottom", {0, -100}, {200, 60}, bottom);
  ui::Button& sideButton = CountingButton(w, "Side", {220, 10}, {160, 60}, side);
  w.Step();
  const int up = buttons::IndexOf("Up"), down = buttons::IndexOf("Down"), right = buttons::IndexOf("Right");
  const int action = buttons::IndexOf("MainAction");
  // Holds the button for one frame and releases it in the next, so that each call is a new press
  // and not a held direction that repeats.
  const auto pad = [&](int button) {
    w.input().ControllerButton(0, button, true);
    w.Step();
    w.input().ControllerButton(0, button, false);
    w.Step();
  };
  const auto selected = [&] { return system.selected(); };

  // With nothing selected the first step picks the topmost control.
  pad(down);
  EXPECT_EQ(selected(), &topButton.gameObject());
  EXPECT_EQ(topButton.currentSelectionState(), ui::SelectionState::Selected);
  pad(down);
  EXPECT_EQ(selected(), &middleButton.gameObject());
  pad(down);
  pad(down);
  EXPECT_EQ(selected(), &bottomButton.gameObject()) << "nothing below the last button";
  // Up leads from the bottom button to the middle one, and the side button lies to the right of
  // that.
  pad(up);
  pad(right);
  EXPECT_EQ(selected(), &sideButton.gameObject());

  // The controller's main action submits while navigating; so does Return.
  pad(action);
  EXPECT_EQ(side, 1);
  w.Tap(keys::kReturn);
  EXPECT_EQ(side, 2);
  EXPECT_EQ(top + middle + bottom, 0);

  // A held direction moves once, then repeats after the delay.
  system.SetSelected(&topButton.gameObject());
  w.input().KeyEvent(keys::kDown, true);
  // After 0.3 seconds there has been one move; at 0.65 seconds in all the repeat has made the
  // second. The delay must therefore lie between the two.
  w.world().StepSeconds(0.3);
  EXPECT_EQ(selected(), &middleButton.gameObject());
  w.world().StepSeconds(0.35);
  EXPECT_EQ(selected(), &bottomButton.gameObject());
  w.input().KeyEvent(keys::kDown, false);
  w.Step();

  // Once the mouse moves, the main action is the game's again: it does not press the selected button.
  w.MoveTo({-300, -170});
  // The pointer is over no button here; moving it is enough to take the selected look off the
  // bottom one.
  EXPECT_NE(bottomButton.currentSelectionState(), ui::SelectionState::Selected);
  pad(action);
  EXPECT_EQ(bottom, 0);
}

TEST(EventSystem, NavigationStaysInAPopUpThatCoversTheMenu) {
  UiWorld w;
  auto& system = AddEventSystem(w);
  int menu = 0, ok = 0, cancel = 0;
  CountingButton(w, "Menu Top", {0, 120}, {200, 60}, menu);
  // Both menu buttons share one counter, so a single check at the end covers them.
  CountingButton(w, "Menu Bottom", {0, -120}, {200, 60}, menu);
  GameObject& popUp = w.Element("Pop-up", {0, 0}, {640, 360});
  // The pop-up is as large as the screen and its image covers both menu buttons, which still exist
  // and are enabled.
  popUp.AddComponent<ui::Image>().color = {0, 0, 0, 0.5f};
  ui::Button& okButton = CountingButton(w, "OK", {-80, 0}, {140, 60}, ok, &popUp);
  ui::Button& cancelButton = CountingButton(w, "Cancel", {80, 0}, {140, 60}, cancel, &popUp);
  w.Step();

  // The first step would pick the topmost control, which is "Menu Top" at 120; being covered, it
  // is passed over for a button of the pop-up.
  w.Tap(keys::kDown);
  EXPECT_EQ(system.selected(), &okButton.gameObject());
  w.Tap(keys::kUp);
  w.Tap(keys::kDown);
  EXPECT_EQ(system.selected(), &okButton.gameObject()) << "the covered menu is out of reach";
  w.Tap(keys::kRight);
  EXPECT_EQ(system.selected(), &cancelButton.gameObject());
  w.Tap(keys::kReturn);
  EXPECT_EQ(cancel, 1);
  EXPECT_EQ(menu, 0);
}

TEST(EventSystem, SelectionSetFromCodeTellsBothSidesAndAPressElsewhereClearsIt) {
  UiWorld w;
  auto& system = AddEventSystem(w);
  std::vector<std::string> log;
  GameObject& first = w.Element("First", {-100, 0}, {100, 60});
  first.AddComponent<ui::Image>();
  first.AddComponent<Recorder>().log = &log;
  GameObject& second = w.Element("Second", {100, 0}, {100, 60});
  second.AddComponent<ui::Image>();
  auto& recorder = second.AddComponent<Recorder>();
  recorder.log = &log;
  w.Step();

  // Selecting the second object twice logs it once: setting what is already selected sends no
  // event. The old object is told before the new one.
  system.SetSelected(&first);
  system.SetSelected(&second);
  system.SetSelected(&second);
  EXPECT_EQ(log, (std::vector<std::string>{"First select", "First deselect", "Second select"}));
  log.clear();

  // A handler that changes the selection while it is being changed is refused, and told so in the log.
  LogCapture capture;
  recorder.onSelect = [&] { system.SetSelected(&first); };
  // Clears the selection first, since selecting the second object while it is still selected would
  // send no event and the handler would not run.
  system.SetSelected(nullptr);
  system.SetSelected(&second);
  EXPECT_EQ(system.selected(), &second);
  EXPECT_TRUE(capture.Contains("selection change"));
  recorder.onSelect = nullptr;
  log.clear();

  // Both objects end at 30 units above the centre, so this press hits nothing and the selection
  // goes.
  w.Click({0, 150});
  EXPECT_EQ(system.selected(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"Second deselect"}));
}

}  // namespace
}  // namespace dw::test
