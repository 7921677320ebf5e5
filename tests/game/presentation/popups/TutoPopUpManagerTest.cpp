#include <gtest/gtest.h>

#include "PopUpWorld.hpp"
#include "core/GameEvents.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Time.hpp"
#include "presentation/popups/TutoPopUpManager.hpp"

namespace dw::test {
namespace {

/// A pop-up template as a prefab file would give it: a root carrying the PopUp.
AssetRef<Prefab> Template(const std::string& name, bool occursOneTime) {
  auto entry = std::make_shared<AssetEntry<Prefab>>();
  entry->name = "prefabs/ui/" + name;
  entry->value = Prefab::Build(
      entry->name + ".json",
      Json{{"name", name}, {"components", {{{"type", "PopUp"}, {"fields", {{"OccureOneTime", occursOneTime}}}}}}});
  EXPECT_NE(entry->value, nullptr);
  return AssetRef<Prefab>(entry);
}

struct TutorialWorld : PopUpWorld {
  /// The level's tutorial manager as the scene file sets it up, enabled as the level opens.
  TutoPopUpManager& Level(bool occursOneTime = true) {
    GameObject& holder = world.scene().CreateDormantObject("TutoPopUps");
    TutoPopUpManager& manager = holder.AddComponent<TutoPopUpManager>();
    manager.tutoCoins = Template("TutoCoinsCity", occursOneTime);
    manager.tutoCollectibles = Template("TutoCollectiblesCity", occursOneTime);
    manager.PlayModeGUI = Ref<GameObject>(*gui);
    manager.tutoCoinsInovokeTime = 2.0f;
    manager.tutoCollectiblesInovokeTime = 1.0f;
    world.scene().Wake(holder);
    return manager;
  }
  /// The shown copy of a template under the play-mode GUI, or nullptr.
  PopUp* Shown(const std::string& templateName) {
    for (Transform* child : gui->transform().children())
      if (child->gameObject().name == templateName + "(Clone)") return child->gameObject().GetComponent<PopUp>();
    return nullptr;
  }
  /// Leaves the level and opens it again, as a new scene would.
  void Reopen(TutoPopUpManager& manager) {
    Destroy(manager.gameObject());
    world.Step();
  }
};

TEST(TutoPopUpManagerTest, TheCoinsTutorialComesAfterItsDelayOfGameTimeAndStopsTheRun) {
  TutorialWorld w;
  w.Level();
  w.world.StepSeconds(1.9);
  EXPECT_EQ(w.Shown("TutoCoinsCity"), nullptr);
  // A pause holds the delay back.
  w.game->Pause();
  w.world.StepSeconds(1.0);
  EXPECT_EQ(w.Shown("TutoCoinsCity"), nullptr);
  w.game->UnPause();
  w.world.StepSeconds(0.2);
  PopUp* coins = w.Shown("TutoCoinsCity");
  ASSERT_NE(coins, nullptr);
  w.world.Step();
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_EQ(w.game->Status(), GameStatus::Paused);
  EXPECT_EQ(w.Shown("TutoCollectiblesCity"), nullptr);
}

TEST(TutoPopUpManagerTest, ATutorialClosedOnceIsNotOfferedAgainUnlessItIsNotMarkedOneTime) {
  for (const bool once : {true, false}) {
    SCOPED_TRACE(once);
    TutorialWorld w;
    TutoPopUpManager& first = w.Level(once);
    w.world.StepSeconds(2.1);
    ASSERT_NE(w.Shown("TutoCoinsCity"), nullptr);
    w.Shown("TutoCoinsCity")->OnBackButtonPress();
    w.world.Step();
    EXPECT_EQ(w.Shown("TutoCoinsCity"), nullptr);
    w.Reopen(first);

    w.Level(once);
    w.world.StepSeconds(2.1);
    EXPECT_EQ(w.Shown("TutoCoinsCity") != nullptr, !once);
  }
}

TEST(TutoPopUpManagerTest, TheCollectiblesTutorialFollowsTheGoalOnlyUntilItWasShown) {
  TutorialWorld w;
  PlayerData::PopUpHasOccur("TutoCoinsCity");
  TutoPopUpManager& first = w.Level();
  RaiseGameEvent(events::kGoalReached);
  w.world.StepSeconds(0.9);
  EXPECT_EQ(w.Shown("TutoCollectiblesCity"), nullptr);
  w.world.StepSeconds(0.2);
  ASSERT_NE(w.Shown("TutoCollectiblesCity"), nullptr);
  EXPECT_EQ(w.Shown("TutoCoinsCity"), nullptr);
  w.Shown("TutoCollectiblesCity")->OnValidateButtonPress();
  w.world.Step();
  w.Reopen(first);

  // Both tutorials were shown: the manager switches itself off and no longer hears the goal.
  TutoPopUpManager& again = w.Level();
  EXPECT_FALSE(again.enabled());
  RaiseGameEvent(events::kGoalReached);
  w.world.StepSeconds(3.0);
  EXPECT_EQ(w.Shown("TutoCollectiblesCity"), nullptr);
  EXPECT_EQ(w.Shown("TutoCoinsCity"), nullptr);
}

TEST(TutoPopUpManagerTest, OtherEventsAndADisabledManagerScheduleNothing) {
  TutorialWorld w;
  PlayerData::PopUpHasOccur("TutoCoinsCity");
  TutoPopUpManager& manager = w.Level();
  RaiseGameEvent(events::kGameOver);
  RaiseGameEvent("GoalReachedSoon");
  w.world.StepSeconds(3.0);
  EXPECT_EQ(w.Shown("TutoCollectiblesCity"), nullptr);
  manager.SetEnabled(false);
  RaiseGameEvent(events::kGoalReached);
  w.world.StepSeconds(3.0);
  EXPECT_EQ(w.Shown("TutoCollectiblesCity"), nullptr);
}

}  // namespace
}  // namespace dw::test
