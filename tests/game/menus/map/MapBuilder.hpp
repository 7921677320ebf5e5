/*
 * Builds a level map and a menu manager in code, so that map tests can reach every part without
 * loading a prefab. BuildMap creates the parts under an inactive root and wires them into a
 * MapView; BuildMenu can then take that root as one of the menu's views. BuiltMap::Open activates
 * the root and runs its first frame, so changes to the map's starting data belong between BuildMap
 * and Open. The returned structs hold plain pointers into the scene and are usable only while the
 * world exists.
 */
#pragma once
#include <string>
#include <vector>

#include "MapWorld.hpp"
#include "menus/main/ButtonBuzzerPress.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "menus/map/DWMapButton.hpp"
#include "menus/map/MapView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventSystem.hpp"

namespace dw::test {

/// A level map built in code as the prefab lays it out: a sliding list of buttons (each with its character,
/// lock overlay, pedestal, objective marks, a button and its relay), one background per level, the arrows,
/// the progress line, the event button and the start prompt. The map waits, inactive, until Open.
struct BuiltMap {
  MapView* map = nullptr;
  GameObject* root = nullptr;
  GameObject* content = nullptr;
  std::vector<DWMapButton*> buttons;
  std::vector<GameObject*> backgrounds;
  GameObject* arrowUp = nullptr;
  GameObject* arrowDown = nullptr;
  GameObject* eventButton = nullptr;
  GameObject* startText = nullptr;
  ui::Image* redLine = nullptr;
  ui::Image* grayLine = nullptr;

  // The distance between neighbouring buttons, used with opposite signs: button 3 stands at -1200
  // in the list and its contentPosition is 1200, so moving the list up by that much brings the
  // button to the list's starting point.
  static constexpr float kStep = 400.0f;

  // The index is not checked; it has to be from 0 to one below the levelCount given to BuildMap.
  DWMapButton& button(int i) const { return *buttons[static_cast<std::size_t>(i)]; }
  /// Where the list stands, relative to where it started.
  float listOffset() const { return content->GetComponent<ui::RectTransform>()->anchoredPosition().y; }
  /// Starts the map (its first frame).
  void Open(MapWorld& world) const {
    // The map becomes active for the first time here, so its start code sees everything set up
    // until now.
    root->SetActive(true);
    world.Step();
  }
};

// The RectTransform is added at once because BuildMap uses the result of GetComponent for it
// without a null check.
inline GameObject& UiChild(Scene& scene, const std::string& name, GameObject& parent) {
  GameObject& o = scene.CreateObject(name, &parent.transform());
  o.AddComponent<ui::RectTransform>();
  return o;
}

// MapLevels() needs at least `levelCount` entries, as the names are taken from it by index.
// `start` and `end` become the map's event dates.
inline BuiltMap BuildMap(MapWorld& world, int levelCount = 10, Date start = {2030, 7, 1}, Date end = {2030, 7, 8}) {
  Scene& scene = world.scene();
  BuiltMap built;
  GameObject& canvas = world.ui.canvas->gameObject();
  built.root = &UiChild(scene, "LevelMap", canvas);
  // The root goes inactive before MapView is added, so the component does not start while its
  // fields are still empty.
  built.root->SetActive(false);
  built.root->GetComponent<ui::RectTransform>()->Stretch();
  built.content = &UiChild(scene, "Content", *built.root);
  built.arrowUp = &UiChild(scene, "ArrowUp", *built.root);
  built.arrowDown = &UiChild(scene, "ArrowDown", *built.root);
  built.eventButton = &UiChild(scene, "EventButton", *built.root);
  built.startText = &UiChild(scene, "StartText", *built.root);
  built.redLine = &UiChild(scene, "RedLine", *built.root).AddComponent<ui::Image>();
  built.grayLine = &UiChild(scene, "GrayLine", *built.root).AddComponent<ui::Image>();
  MapView& map = built.root->AddComponent<MapView>();
  built.map = &map;
  map.content = built.content->GetComponent<ui::RectTransform>();
  map.arrowUp = built.arrowUp;
  map.arrowDown = built.arrowDown;
  map.textArrowUp = &UiChild(scene, "Label", *built.arrowUp).AddComponent<ui::Text>();
  map.textArrowDown = &UiChild(scene, "Label", *built.arrowDown).AddComponent<ui::Text>();
  map.eventButton = built.eventButton;
  map.startText = built.startText;
  map.redLine = built.redLine;
  map.grayLine = built.grayLine;
  map.NumberOfLevelLower1 = 8;
  map.duration = 0.5f;
  map.startDate = start;
  map.endDate = end;
  map.eventLevel = "LevelOrvaneEndless";
  map.eventIndexLevel = 16;
  for (int i = 0; i < levelCount; ++i) {
    const std::string& level = MapLevels()[static_cast<std::size_t>(i)];
    // Backgrounds hang on the root and not on the list, so they all stay in the same place while
    // the buttons slide.
    GameObject& background = UiChild(scene, level + "Background", *built.root);
    background.AddComponent<ui::Image>();
    background.AddComponent<ui::CanvasGroup>();
    background.GetComponent<ui::RectTransform>()->SetAnchoredPosition({0.0f, 0.0f});
    GameObject& buttonObject = UiChild(scene, level, *built.content);
    buttonObject.GetComponent<ui::RectTransform>()->SetAnchoredPosition({0.0f, -BuiltMap::kStep * i});
    buttonObject.AddComponent<ui::Button>();
    // The relay sends its message to the button's own object, where the DWMapButton added below
    // receives it.
    buttonObject.AddComponent<ButtonBuzzerPress>().OnClickEvent.savedCalls.push_back(
        {Ref<GameObject>(&buttonObject), "PressMapButton"});
    DWMapButton& button = buttonObject.AddComponent<DWMapButton>();
    button.LevelName = level;
    button.Character = &UiChild(scene, "Character", buttonObject);
    button.LockScreen = &UiChild(scene, "LockScreen", buttonObject);
    button.Base = &UiChild(scene, "Base", buttonObject);
    button.Background = &buttonObject.AddComponent<ui::Image>();
    button.canvas = &buttonObject.AddComponent<ui::CanvasGroup>();
    // Just the first objective mark is set; a test that needs another has to add it.
    button.objectif1 = &UiChild(scene, "Objectif1", buttonObject).AddComponent<ui::Image>();
    LevelMapData data;
    data.LevelName = level;
    // All levels share one text key, so the arrow labels cannot tell a test which level is next.
    data.displayText.keyName = "MapScreen_Arrow_City";
    data.mapButton = &button;
    data.background = background.GetComponent<ui::RectTransform>();
    data.contentPosition = BuiltMap::kStep * i;
    // The red line grows by a tenth per level: 0.1 for the first and 1.0 for the tenth. More than
    // ten levels would go past a full line.
    data.redLineFillRate = 0.1f * static_cast<float>(i + 1);
    // The map stores a copy, so later changes to a level's data have to go through
    // map.levelMapDatas.
    map.levelMapDatas.push_back(data);
    built.buttons.push_back(&button);
    built.backgrounds.push_back(&background);
  }
  return built;
}

/// The menu manager the map hands its levels to, with its start screen (hidden) and the map as its views.
struct BuiltMenu {
  MenuGuiManager* menu = nullptr;
  GameObject* startScreen = nullptr;
};

inline BuiltMenu BuildMenu(MapWorld& world, const BuiltMap& built) {
  // The flag is static, so it stays false for whatever runs after this in the same program.
  MenuGuiManager::firstTime = false;  // a later visit of the menu opens on the map
  BuiltMenu menu;
  menu.startScreen = &UiChild(world.scene(), "StartScreen", world.ui.canvas->gameObject());
  menu.startScreen->SetActive(false);
  GameObject& manager = world.scene().CreateObject("MenuManager");
  // The manager is inactive while its component is added, so both views are assigned before it
  // wakes.
  manager.SetActive(false);
  menu.menu = &manager.AddComponent<MenuGuiManager>();
  menu.menu->scrollView = built.root;
  menu.menu->startLevelView = menu.startScreen;
  manager.SetActive(true);
  return menu;
}

}  // namespace dw::test
