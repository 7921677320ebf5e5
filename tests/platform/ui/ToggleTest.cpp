/*
 * Clicks toggles in a headless world and records each reported change as a pair of number and
 * state, so that both the final states and the order of events can be compared. A single toggle
 * comes first, with its fading check mark, followed by three toggles in a group.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiWorld.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "platform/ui/UiFactory.hpp"

namespace dw::test {
namespace {

TEST(Toggle, ClicksFlipItAndAGroupKeepsExactlyOneOn) {
  UiWorld w;
  ui::UiFactory ui(w.scene(), ui::UiSkin::Load(DASHWELL_TEST_DATA_DIR));
  // UiWorld creates no event system of its own, so the test adds the one that carries clicks to
  // the toggles.
  w.scene().CreateObject("EventSystem").AddComponent<ui::EventSystem>();
  std::vector<std::pair<int, bool>> changes;
  ui::Toggle& music = ui.CreateToggle(w.canvas->transform(), "Music", "Music", {{-150, 120}, {260, 50}}, true);
  music.onValueChanged.AddListener([&](bool on) { changes.emplace_back(0, on); });
  w.Step();
  w.Click({-150, 120});
  EXPECT_FALSE(music.isOn());
  EXPECT_GT(music.graphic->fadeColor().a, 0.5f) << "the check mark fades out";
  EXPECT_LT(music.graphic->fadeColor().a, 1.0f);
  w.world().StepSeconds(0.2);
  EXPECT_EQ(music.graphic->fadeColor().a, 0.0f);
  w.Click({-150, 120});
  EXPECT_TRUE(music.isOn());
  // The state changes a third time, yet only the two clicks may appear in the list.
  music.SetIsOnQuietly(false);
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {0, true}}));
  // From here 0 stands for Level0, no longer for the music toggle.
  changes.clear();

  // Three levels of the admin panel, one of them chosen.
  GameObject& levels = ui.CreateElement(w.canvas->transform(), "Levels", {{0, -60}, {600, 80}});
  auto& group = levels.AddComponent<ui::ToggleGroup>();
  std::vector<ui::Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    ui::Toggle& t = ui.CreateToggle(levels.transform(), "Level" + std::to_string(i), "L" + std::to_string(i),
                                    {{-200.0f + 200.0f * static_cast<float>(i), 0}, {150, 50}}, i == 0);
    // Joining comes before the listener, so a change caused by joining would not be recorded.
    t.SetGroup(&group);
    t.onValueChanged.AddListener([&changes, i](bool on) { changes.emplace_back(i, on); });
    toggles.push_back(&t);
  }
  w.Step();
  w.Click({200, -60});
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  // The old choice reports off before the new one reports on.
  EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
  changes.clear();
  w.Click({200, -60});
  EXPECT_TRUE(toggles[2]->isOn()) << "the one that is on stays on";
  EXPECT_TRUE(changes.empty());
  group.allowSwitchOff = true;
  w.Click({200, -60});
  EXPECT_FALSE(group.AnyTogglesOn());
}

}  // namespace
}  // namespace dw::test
