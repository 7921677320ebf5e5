/*
 * Loads the shipped pop-up and tutorial prefabs from the data tree and checks them as a player
 * meets them: loaded without log lines, wired, worded and closable. ShippedPopUps registers the
 * component types first, then a test instantiates a prefab under a canvas and steps the world so
 * that the box opens. Texts come from the localization table and are read back from the objects
 * that draw them. Time scale and the PlayerData record carry over from one box to the next within
 * a test, so boxes are closed or destroyed and the world stepped before another one is opened.
 */
#include <gtest/gtest.h>

#include <string>

#include "PopUpWorld.hpp"
#include "core/GameEvents.hpp"
#include "localization/LocalizationComponents.hpp"
#include "localization/LocalizedTextKey.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Time.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/ui/UiComponentTypes.hpp"
#include "presentation/popups/TutoPopUpManager.hpp"
#include "support/BuiltLevels.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

/// The shipped pop-ups and tutorials, read from the data tree with the game's component types and texts.
struct ShippedPopUps : PopUpWorld {
  ShippedPopUps() {
    ui::RegisterUiComponentTypes();
    RegisterLocalizationComponents();
  }
  /// The text an object of a shown pop-up draws.
  static std::string TextOf(GameObject& popUp, const std::string& path) {
    // A wrong path is reported as a failure naming the path, and the placeholder returned instead
    // of a text makes the caller's comparison fail too, so nothing is read through a null pointer.
    GameObject* object = popUp.transform().Find(path) ? &popUp.transform().Find(path)->gameObject() : nullptr;
    EXPECT_NE(object, nullptr) << path;
    ui::Text* text = object ? object->GetComponent<ui::Text>() : nullptr;
    return text ? text->text : std::string("(no text)");
  }
  PopUp* ShownUnder(GameObject& parent, const std::string& templateName) {
    // Looks at direct children only and matches the name an instance gets, such as
    // "PopUpTutoCoinsCity(Clone)"; null means that the pop-up is not shown there.
    for (Transform* child : parent.transform().children())
      if (child->gameObject().name == templateName + "(Clone)") return child->gameObject().GetComponent<PopUp>();
    return nullptr;
  }

  Resources resources{DASHWELL_TEST_DATA_DIR};
  LocalizationTable table{LocalizedTextKeyNames()};
};

TEST(PopUpPrefabTest, EveryPopUpLoadsCleanlyWithItsPartsWiredAndItsTemplateNameAsItsRootsName) {
  struct Case {
    const char* name;
    bool occursOneTime;
  };
  // The flag decides whether closing the box is recorded in PlayerData. The general box and the
  // endless lock may come back, so theirs is false.
  const Case cases[] = {{"PopUp", false},
                        {"PopUpEndlessLock", false},
                        {"PopUpEndlessUnLock", true},
                        {"PopUpTutoCoinsCity", true},
                        {"PopUpTutoCollectiblesCity", true}};
  ShippedPopUps w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened before the load so that it catches the load's messages, and new for each case so that
    // one prefab's lines are not counted against the next.
    LogCapture log;
    AssetRef<Prefab> prefab = Resources::Load<Prefab>(std::string("prefabs/ui/") + c.name);
    ASSERT_TRUE(prefab);
    // The streamed front() is evaluated only when the expectation fails, which is when there is at
    // least one line.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    const GameObject& root = prefab->root();
    // The root's name matters beyond looks: an instance derives its template name from it, and
    // that is the key under which a one-time pop-up is remembered.
    EXPECT_EQ(root.name, c.name);
    const PopUp* popUp = root.GetComponent<PopUp>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->OccureOneTime, c.occursOneTime);
    GameObject& shown = *Instantiate(prefab, &w.gui->transform());
    PopUp& copy = *shown.GetComponent<PopUp>();
    ASSERT_NE(copy.backButton.Get(), nullptr);
    ASSERT_NE(copy.text.Get(), nullptr);
    EXPECT_EQ(copy.backButton->gameObject().transform().root(), w.gui->transform().root())
        << "wired into the copy, not the template";
    EXPECT_EQ(copy.TemplateName(), c.name);
    w.world.Step();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Every box can be left by its close button, which resumes the run.
    copy.backButton->Press();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    w.world.Step();
  }
}

TEST(PopUpPrefabTest, TheCitysTutorialsTeachTheJumpThenTheCollectiblesAndAreNotOfferedAgainOnceClosed) {
  ShippedPopUps w;
  AssetRef<Prefab> tutorials = Resources::Load<Prefab>("prefabs/ui/TutoPopUpsCity");
  ASSERT_TRUE(tutorials);
  GameObject& canvas = *Instantiate(tutorials);
  // No event is raised for the first tutorial: it comes up by itself within this time.
  w.world.StepSeconds(1.6);
  PopUp* coins = w.ShownUnder(canvas, "PopUpTutoCoinsCity");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(ShippedPopUps::TextOf(coins->gameObject(), "Panel/Body"),
            "Press to jump, and press again in the air for a double jump. Hold to jump higher!");
  EXPECT_EQ(ShippedPopUps::TextOf(coins->gameObject(), "Panel/Go/Label"), "Let's go!");
  // The language can change while it is shown: every text follows.
  w.table.ChangeLanguage(AvailableLanguage::German);
  EXPECT_EQ(ShippedPopUps::TextOf(coins->gameObject(), "Panel/Header/Title"), "So wird gespielt");
  w.table.ChangeLanguage(AvailableLanguage::English);
  EXPECT_EQ(Time::TimeScale(), 0.0f);

  // Pressed through the prefab's own button, so this also covers its wiring: it must resume the
  // run and record the tutorial, as the close button does.
  coins->gameObject().transform().Find("Panel/Go")->gameObject().GetComponent<ui::Button>()->Press();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_TRUE(PlayerData::CheckIfPopUpHasOccur("PopUpTutoCoinsCity"));
  w.world.Step();

  RaiseGameEvent(events::kGoalReached);
  w.world.StepSeconds(1.3);
  PopUp* collectibles = w.ShownUnder(canvas, "PopUpTutoCollectiblesCity");
  ASSERT_NE(collectibles, nullptr);
  EXPECT_EQ(ShippedPopUps::TextOf(collectibles->gameObject(), "Panel/Body"),
            "Every level hides <color=red>6 collectibles</color>. In each run, one of them is waiting for you "
            "somewhere off the easy path!");
  w.TapEscape();
  EXPECT_TRUE(PlayerData::CheckIfPopUpHasOccur("PopUpTutoCollectiblesCity"));
  EXPECT_EQ(Time::TimeScale(), 1.0f);

  // Both tutorials are on record by now. The old canvas goes first, and the new manager must
  // already be disabled straight after Instantiate, with no step in between.
  Destroy(canvas);
  w.world.Step();
  GameObject& again = *Instantiate(tutorials);
  EXPECT_FALSE(again.GetComponent<TutoPopUpManager>()->enabled());
}

TEST(PopUpPrefabTest, EveryLevelsHowToPlayPopUpTeachesItsOwnControllerAsItsLoadingPageDoes) {
  ShippedPopUps w;
  for (const BuiltLevel& level : kBuiltLevels) {
    SCOPED_TRACE(level.name);
    const std::string name = std::string("PopUpTutoCoins") + level.name;
    AssetRef<Prefab> prefab = Resources::Load<Prefab>("prefabs/ui/" + name);
    ASSERT_TRUE(prefab);
    GameObject& shown = *Instantiate(prefab, &w.gui->transform());
    w.world.Step();
    // The key is built from the level's name, so a level called City needs
    // LoadingScreen_City_Mechanic. A name without a key gives an empty optional, and the assertion
    // then ends the whole test, not just this level.
    const std::optional<LocalizedTextKey> mechanic =
        EnumFromName<LocalizedTextKey>(std::string("LoadingScreen_") + level.name + "_Mechanic");
    ASSERT_TRUE(mechanic.has_value());
    EXPECT_EQ(ShippedPopUps::TextOf(shown, "Panel/Body"), w.table.Text(*mechanic));
    Destroy(shown);
    w.world.Step();
  }
}

}  // namespace
}  // namespace dw::test
