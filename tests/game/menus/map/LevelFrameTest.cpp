/*
 * Checks what a level panel shows when it is activated: which objectives are met, the score to
 * beat and the collectibles found. BuildFrame assembles the panel while it is inactive, the test
 * prepares the player data, and SetActive(true) then makes the frame fill itself in. The second
 * test gives the frame a record named after another level and expects it to be refused and logged.
 */
#include <gtest/gtest.h>

#include "MapBuilder.hpp"
#include "menus/map/LevelFrame.hpp"
#include "support/LogCapture.hpp"
#include "support/MakeAsset.hpp"

namespace dw::test {
namespace {

/// A level panel built in code: three objectives and the all-objectives mark, each with its text group
/// ("GroupText") and its completion mark, the score label and six collectible icons.
struct BuiltFrame {
  LevelFrame* frame = nullptr;
  GameObject* root = nullptr;
  std::vector<ui::Image*> icons;

  // Looks the child up by name and dereferences it unchecked, so the objective must have a child
  // of that name; a child without a CanvasGroup gives null.
  static ui::CanvasGroup* Group(const Ref<GameObject>& objective, const char* name) {
    return objective->transform().Find(name)->gameObject().GetComponent<ui::CanvasGroup>();
  }
};

// Returns the panel still inactive, so the caller decides when it fills itself in. Player data has
// to be stored before that moment to be seen.
BuiltFrame BuildFrame(MapWorld& world, const std::string& level, AssetRef<LevelData> record) {
  Scene& scene = world.scene();
  BuiltFrame built;
  built.root = &UiChild(scene, "LevelFrame", world.ui.canvas->gameObject());
  built.root->SetActive(false);
  LevelFrame& frame = built.root->AddComponent<LevelFrame>();
  built.frame = &frame;
  frame.LevelName = level;
  frame.levelData = std::move(record);
  // Pointers to the frame's own fields let one loop build the four objectives and assign each to
  // its place.
  Ref<GameObject>* objectives[] = {&frame.Objectif1, &frame.Objectif2, &frame.Objectif3, &frame.ObjectifAll};
  for (Ref<GameObject>* objective : objectives) {
    GameObject& o = UiChild(scene, "Objective", *built.root);
    // The mark comes first in the hierarchy: the text is told apart by its name, not its place.
    UiChild(scene, "Mark", o).AddComponent<ui::CanvasGroup>();
    UiChild(scene, "GroupText", o).AddComponent<ui::CanvasGroup>();
    *objective = &o;
  }
  frame.Objectif3Text = &UiChild(scene, "ScoreLabel", *built.root).AddComponent<ui::Text>();
  frame.Objectif3TranslatedText.keyName = "CollectiblesScreen_Objectif_3";
  // Turns the key name into the key, so it must come after keyName is set and before the text is
  // used.
  frame.Objectif3TranslatedText.FindCorrectKey();
  GameObject& icons = UiChild(scene, "Collectibles", *built.root);
  frame.collectiblesGUI = &icons;
  for (int i = 0; i < 6; ++i) built.icons.push_back(&UiChild(scene, "Icon", icons).AddComponent<ui::Image>());
  return built;
}

TEST(LevelFrame, ShowsTheObjectivesMetTheScoreToBeatAndTheCollectiblesFound) {
  TempFolder folder;
  MapWorld world(folder);
  PlayerLevelData* city = PlayerData::GetPlayerLevelData("LevelCity");
  city->hasPassedFinishLine = true;
  city->hasBeatedTragetScore = true;
  city->collectableObjects = {"City_Collectible_SnowGlobe"};
  // The record is written back before the panel is built and activated, so the frame finds these
  // results when it reads the player data.
  PlayerData::SetPlayerLevelData(*city);
  BuiltFrame built = BuildFrame(world, "LevelCity", Resources::Load<LevelData>("LevelCityData"));
  built.root->SetActive(true);

  // Passing the finish line meets the first objective and beating the score the third. The second
  // is still open, so the mark for all of them must stay hidden too. A met objective has its text
  // dimmed to 0.5 and its mark at 1.
  const bool done[] = {true, false, true, false};
  const Ref<GameObject> objectives[] = {built.frame->Objectif1, built.frame->Objectif2, built.frame->Objectif3,
                                        built.frame->ObjectifAll};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(BuiltFrame::Group(objectives[i], "GroupText")->alpha, done[i] ? 0.5f : 1.0f) << i;
    EXPECT_FLOAT_EQ(BuiltFrame::Group(objectives[i], "Mark")->alpha, done[i] ? 1.0f : 0.0f) << i;
  }
  EXPECT_EQ(built.frame->scoreToBeat, std::to_string(Resources::Load<LevelData>("LevelCityData")->endlessScoreToBeat));
  EXPECT_EQ(built.frame->Objectif3Text->text,
            built.frame->Objectif3TranslatedText.ToString() + " " + built.frame->scoreToBeat);
  for (int i = 0; i < 6; ++i) {
    EXPECT_NE(built.icons[i]->sprite, nullptr) << i;
    // All six icons get a picture, but only index 4, the fifth, is drawn in plain white.
    EXPECT_EQ(built.icons[i]->color == Color::White(), i == 4) << i << ": only the snow globe was found";
  }
}

TEST(LevelFrame, ARecordNotNamedAfterTheLevelShowsNoCollectibles) {
  TempFolder folder;
  MapWorld world(folder);
  LevelData other = *Resources::Load<LevelData>("LevelCityData");
  LogCapture log;
  // The record LevelCityData does not belong to LevelLake, so neither its collectibles nor its
  // score may reach the panel.
  BuiltFrame built = BuildFrame(world, "LevelLake", MakeAsset("LevelCityData", other));
  built.root->SetActive(true);
  EXPECT_TRUE(built.frame->collectableObjects.empty());
  EXPECT_TRUE(built.frame->scoreToBeat.empty());
  EXPECT_TRUE(log.Contains("LevelCityData"));
  for (ui::Image* icon : built.icons) EXPECT_EQ(icon->sprite, nullptr);
}

}  // namespace
}  // namespace dw::test
