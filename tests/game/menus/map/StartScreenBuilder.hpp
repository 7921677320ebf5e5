/*
 * Builds a start screen in code, so that map tests can drive StartlevelGuiManager without its
 * prefab. BuildStartScreen makes the hidden objects under the world's canvas, wires them into the
 * manager and hands it the records, pop-up templates and dates. The returned struct keeps plain
 * pointers that own nothing, so it is of use only with the world it was built in. Tests call
 * OpenFor before checking what the screen shows.
 */
#pragma once
#include <string>
#include <vector>

#include "MapBuilder.hpp"
#include "core/LevelData.hpp"
#include "menus/map/StartlevelGuiManager.hpp"
#include "platform/assets/Resources.hpp"
#include "support/MakeAsset.hpp"

namespace dw::test {

/// A pop-up template made in code: a bare object under the template's name.
inline AssetRef<Prefab> PopUpTemplate(const std::string& name) {
  // The entry's name matters: a shown pop-up is called after the template plus "(Clone)", and
  // PopUps counts by that name.
  auto entry = std::make_shared<AssetEntry<Prefab>>();
  entry->name = name;
  entry->value = Prefab::Build(name + ".json", Json{{"name", name}});
  return AssetRef<Prefab>(entry);
}

/// One start record per level of the map, active as the shipped records are; the Country's character rides a
/// bike.
inline AssetRef<LevelStartDataList> StartRecords() {
  const AssetRef<LevelStartDataList> shipped =
      Resources::Load<LevelStartDataList>("prefabs/menus/map/LevelStartDataList");
  LevelStartDataList list;
  for (const std::string& level : MapLevels()) {
    LevelStartData record;
    record.levelName = level;
    // Takes the active flag from the shipped record of the same name. Without a shipped list, or a
    // matching record in it, the default of LevelStartData stays.
    if (shipped)
      for (const LevelStartData& own : shipped->levelStartDatas)
        if (own.levelName == level) record.isActive = own.isActive;
    // Cuts off the five letters of "Level": "LevelCity" gives "City" and so the key
    // "MapScreen_CityName". A name shorter than five characters would make substr throw.
    record.levelNameText.keyName = "MapScreen_" + level.substr(5) + "Name";
    record.levelNameText.FindCorrectKey();
    if (level == "LevelCountry") record.bikeAnimatorController = AnimatorControllerRef("animators/characters/Runner");
    list.levelStartDatas.push_back(record);
  }
  return MakeAsset("LevelStartDataList", std::move(list));
}

/// The start screen built in code as the prefab lays it out: the strip with its two panels, the mode switch,
/// the quit control, the scores, labels, collectible icons and character previews. Hidden until the menu
/// shows it.
struct BuiltStartScreen {
  StartlevelGuiManager* screen = nullptr;
  GameObject* root = nullptr;
  GameObject* strip = nullptr;
  GameObject* normalFace = nullptr;
  GameObject* endlessFace = nullptr;
  std::vector<ui::Image*> icons;

  static constexpr float kPanelOffset = 960.0f;

  [[nodiscard]] Vector2 stripPosition() const { return strip->GetComponent<ui::RectTransform>()->anchoredPosition(); }
  /// As the menu opens it for a level: name, preparation, then shown.
  void OpenFor(MapWorld& world, const std::string& level) const {
    // Hiding first makes the later SetActive(true) a real change from hidden to shown, even when
    // the screen is already open for another level. The name goes in before InitStartLevelGui so
    // that the preparation is for the new level.
    root->SetActive(false);
    screen->setName(level);
    screen->InitStartLevelGui();
    root->SetActive(true);
    world.Step();
  }
  /// Pop-ups shown on the screen under the template's name.
  [[nodiscard]] int PopUps(const std::string& name) const {
    // The count adds up over several openings, since earlier pop-ups stay children of the root.
    // One already being destroyed is left out.
    int n = 0;
    for (Transform* child : root->transform().children())
      n += child->gameObject().name == name + "(Clone)" && !child->gameObject().destroying();
    return n;
  }
};

inline BuiltStartScreen BuildStartScreen(MapWorld& world) {
  Scene& scene = world.scene();
  BuiltStartScreen built;
  built.root = &UiChild(scene, "StartLevelScreen", world.ui.canvas->gameObject());
  // Hidden before the manager is added, so that the screen is not live while its fields are still
  // being filled in.
  built.root->SetActive(false);
  StartlevelGuiManager& s = built.root->AddComponent<StartlevelGuiManager>();
  built.screen = &s;
  built.strip = &UiChild(scene, "Strip", *built.root);
  built.strip->GetComponent<ui::RectTransform>()->SetAnchoredPosition({BuiltStartScreen::kPanelOffset, 0.0f});
  s.content = built.strip->GetComponent<ui::RectTransform>();
  GameObject& switchObject = UiChild(scene, "EndlessButton", *built.root);
  s.endlessButton = &switchObject.AddComponent<ui::Button>();
  s.EndlessButtonCanvas = &switchObject.AddComponent<ui::CanvasGroup>();
  GameObject& body = UiChild(scene, "Body", switchObject);
  s.EndlessButtonBody = &body;
  built.normalFace = &UiChild(scene, "Normal", body);
  built.endlessFace = &UiChild(scene, "Endless", body);
  // The switch shows the mode a press would lead to. The screen starts in normal mode, so the
  // Endless face is the visible one.
  built.normalFace->SetActive(false);
  s.EndlessButtonLock = &UiChild(scene, "Lock", switchObject);
  s.EndlessButtonText = &UiChild(scene, "Label", switchObject).AddComponent<ui::Text>();
  s.EndlessCircle = &UiChild(scene, "Circle", switchObject).AddComponent<ui::Image>();
  s.quitIcon = &UiChild(scene, "QuitIcon", *built.root).AddComponent<ui::Image>();
  s.quitCircle = &UiChild(scene, "QuitCircle", *built.root).AddComponent<ui::Image>();
  s.quitText = &UiChild(scene, "QuitText", *built.root).AddComponent<ui::Text>();
  s.EndlessText.keyName = "Commun_Endless";
  s.NormalText.keyName = "Commun_Normal";
  s.bestScoreText.keyName = "Commun_BestScore";
  for (TranslatedText* t : {&s.EndlessText, &s.NormalText, &s.bestScoreText}) t->FindCorrectKey();
  GameObject& normalPanel = UiChild(scene, "NormalPanel", *built.strip);
  GameObject& endlessPanel = UiChild(scene, "EndlessPanel", *built.strip);
  s.scoreTextNormal = &UiChild(scene, "Score", normalPanel).AddComponent<ui::Text>();
  s.worldLabelNormal = &UiChild(scene, "World", normalPanel).AddComponent<ui::Text>();
  s.scoreTextEndless = &UiChild(scene, "Score", endlessPanel).AddComponent<ui::Text>();
  s.worldLabelEndless = &UiChild(scene, "World", endlessPanel).AddComponent<ui::Text>();
  GameObject& icons = UiChild(scene, "Collectibles", normalPanel);
  s.collectiblesGUI = &icons;
  // The icons share one name, so tests tell them apart by their position in built.icons, which is
  // the order of creation.
  for (int i = 0; i < 6; ++i) built.icons.push_back(&UiChild(scene, "Icon", icons).AddComponent<ui::Image>());
  s.characterNormal = &UiChild(scene, "Character", normalPanel);
  UiChild(scene, "Bike", *s.characterNormal);
  s.characterEndless = &UiChild(scene, "Character", endlessPanel);
  UiChild(scene, "Bike", *s.characterEndless);
  s.duration = 0.4f;
  s.animationCurve.keys = {{0.0f, 0.0f}, {0.8f, 1.0f}, {1.0f, 1.0f}};
  s.levelStartDataList = StartRecords();
  s.collectibleLevelList = Resources::Load<CollectibleLevelList>("CollectibleLevelList");
  s.popUpEndlessLock = PopUpTemplate("PopUpEndlessLock");
  s.popUpEndlessUnLock = PopUpTemplate("PopUpEndlessUnLock");
  // The clock times in the tests fall on both sides of this window's end: December 2026 is before
  // it, January 2031 after.
  s.startDate = {2030, 7, 1};
  s.endDate = {2030, 7, 8};
  return built;
}

}  // namespace dw::test
