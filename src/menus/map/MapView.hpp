#pragma once
#include <string>
#include <vector>

#include "LevelMapData.hpp"
#include "core/Date.hpp"
#include "core/EasingCurve.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// The level map: a vertical list of level buttons that shows one level at a time. The list slides so that the
/// current level's button is in view while that level's background slides and fades in behind it; two arrows
/// name the previous and the next level; a red line shows how far the player has come. Levels unlock by the
/// number of levels finished; a dated event window decides how far the list reaches and offers a shortcut
/// into the event level.
///
/// The menu shows and hides the map by activating its root (the prefab "menus/LevelMap"). The arrows, a drag,
/// the mouse wheel and the Up / Down buttons move it; Return or the main action presses the current level's
/// button, which hands the level to the menu manager's MapButtonPress.
class MapView : public Behaviour, public ui::DragHandler, public ui::EndDragHandler, public ui::ScrollHandler {
 public:
  DASHWELL_COMPONENT(MapView)
  DASHWELL_FIELD_REFS

  static constexpr const char* kMapIndexKey = "MapIndex";

  /// The container of all level buttons; it slides vertically.
  Ref<ui::RectTransform> content;
  /// The progress line: its red part and its grey remainder (filled images).
  Ref<ui::Image> redLine;
  Ref<ui::Image> grayLine;
  /// Shown when the map starts.
  Ref<GameObject> playerProfilButton;
  /// Unlocks every level whatever the progress (scrolling stays limited).
  bool unlockAll = false;
  Ref<GameObject> arrowUp;
  Ref<GameObject> arrowDown;
  Ref<ui::Text> textArrowUp;
  Ref<ui::Text> textArrowDown;
  /// The levels in map order (index 0 is the first level).
  std::vector<LevelMapData> levelMapDatas;
  /// A copy of levelMapDatas made when the map starts; positions and labels are read from it.
  std::vector<LevelMapData> levelList;
  /// How far a background slides in from, in canvas units.
  float backgroundParallaxDistance = 10.0f;
  /// The highest index the player may scroll to; authored, then set by the event window when the map starts.
  int NumberOfLevelLower1 = 8;
  /// Seconds one slide lasts.
  float duration = 0.5f;
  /// Maps the slide's elapsed fraction to its weight.
  EasingCurve animationCurve;
  /// Played on moving up and down.
  AudioClipRef swishSound1;
  AudioClipRef swishSound2;
  /// The start prompt, shown outside the event window.
  Ref<GameObject> startText;
  /// The event shortcut, shown inside the event window.
  Ref<GameObject> eventButton;
  /// The confirmation pop-up of the event shortcut.
  AssetRef<Prefab> popUpEvent;
  /// The event level's scene and the index it is loaded with.
  std::string eventLevel;
  int eventIndexLevel = -1;
  /// The event window: its first day, and the day at whose start it ends.
  Date startDate;
  Date endDate;

  /// The level in view.
  int currentIndex = 0;
  /// The highest unlocked level.
  int maxIndex = 0;
  /// The container's position when the map started.
  Vector3 startLocalPosition;

  /// Sets the map up once: positions, lock states, the progress line, the arrows and the event window.
  void Start() override;
  /// Refreshes the arrows and gives the keyboard selection to the current level's button.
  void OnEnable() override;
  /// The main action presses the current level's button when navigation does not already submit it.
  void Update() override;
  /// Keeps the keyboard selection on the current level's button when something selected another level's.
  void LateUpdate() override;

  /// Moves the view by `value` levels (-1 up, +1 down) within 0..NumberOfLevelLower1, stores the new index
  /// under "MapIndex" and slides to it. Locked levels can be reached; they only show locked.
  void ProcessInput(int value);
  /// Bound to the arrows (also reached by a drag, the wheel and the Up / Down buttons); the swish plays even
  /// when the view could not move.
  void UpArrowPress();
  void DownArrowPress();
  /// Shows each arrow with the name of the level it leads to, or hides it at the ends.
  void DisplayArrow();
  /// Bound to the event button: asks for confirmation, then opens the event level.
  void OnEventButtonPress();
  /// The event pop-up's confirmation: opens `eventLevel` through the loading screen.
  void GoToLevelEventEndless();
  /// Bound to the map's profile button: the menu manager opens the player's profile (the map is a prefab placed
  /// in the menu, so its buttons reach the menu's manager through it).
  void PlayerProfilButtonPress();
  /// The button of the level in view (nullptr when the map has no levels).
  [[nodiscard]] DWMapButton* GetCurrentButton() const;
  /// Whether the map's start-up has run.
  [[nodiscard]] bool hasStarted() const { return mapStarted_; }

  void OnDrag(ui::PointerInfo& data) override;
  /// The last vertical movement decides: upwards (> 0) shows the next level, anything else the previous one.
  void OnEndDrag(ui::PointerInfo& data) override;
  /// A notch away from the player shows the previous level, towards the player the next one.
  void OnScroll(ui::PointerInfo& data) override;

  template <class V>
  void Fields(V& v) {
    v("content", content);
    v("redLine", redLine);
    v("grayLine", grayLine);
    v("playerProfilButton", playerProfilButton);
    v("unlockAll", unlockAll);
    v("arrowUp", arrowUp);
    v("arrowDown", arrowDown);
    v("textArrowUp", textArrowUp);
    v("textArrowDown", textArrowDown);
    v("levelMapDatas", levelMapDatas);
    v("backgroundParallaxDistance", backgroundParallaxDistance);
    v("NumberOfLevelLower1", NumberOfLevelLower1);
    v("duration", duration);
    v("animationCurve", animationCurve);
    v("swishSound1", swishSound1);
    v("swishSound2", swishSound2);
    v("startText", startText);
    v("eventButton", eventButton);
    v("popUpEvent", popUpEvent);
    v("eventLevel", eventLevel);
    v("eventIndexLevel", eventIndexLevel);
    v("startDate", startDate);
    v("endDate", endDate);
  }

 protected:
  void DeclareMessages() override;

 private:
  /// The slide to the level in view, from wherever the container stands.
  Routine MoveContent(int prevIndex);
  /// Puts the container where `index` is in view, at once.
  void PlaceContent(int index);
  void ApplyEventWindow();
  void SelectCurrentButton();
  [[nodiscard]] bool HasLevel(int index) const;

  RoutineHandle slide_;
  bool mapStarted_ = false;
};

}  // namespace dw
