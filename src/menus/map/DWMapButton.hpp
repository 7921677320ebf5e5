#pragma once
#include <string>

#include "menus/main/MenuGuiManager.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "progress/PlayerLevelData.hpp"

namespace dw {

class MapView;

/// One level's button on the map: its four objective marks, its locked or unlocked look, and the press that
/// opens the level's start screen. Only the map's current button reacts to a press, and only while unlocked.
/// The Up / Down buttons pressed while it is selected move the map.
class DWMapButton : public Behaviour, public ui::MoveHandler {
 public:
  DASHWELL_COMPONENT(DWMapButton)
  DASHWELL_FIELD_REFS

  /// The level's name ("LevelCity").
  std::string LevelName;
  /// Finish line passed, all collectibles found, target score beaten, achievement unlocked.
  Ref<ui::Image> objectif1;
  Ref<ui::Image> objectif2;
  Ref<ui::Image> objectif3;
  Ref<ui::Image> objectif4;
  /// The banner's frame animation: runs only while the level is unlocked.
  Ref<Behaviour> bandeauFauxFix;
  /// The pedestal, the level's character picture and the lock overlay.
  Ref<GameObject> Base;
  Ref<GameObject> Character;
  Ref<GameObject> LockScreen;
  Ref<ui::Image> Background;
  Ref<ui::Text> Title;
  /// The opacity of the whole button.
  Ref<ui::CanvasGroup> canvas;
  /// The menu manager that opens the start screens; the scene's own when left empty (the map is a prefab
  /// placed in the menu, so it cannot name the menu's objects itself).
  Ref<MenuGuiManager> menuGuiManager;
  /// The level's progress, refreshed each time the button is enabled.
  PlayerLevelData playerlevelData;
  /// The colour of an objective not yet met.
  Color disaleColor{0.55f, 0.58f, 0.66f, 1.0f};
  /// The map that owns the button; the map sets it when it starts.
  Ref<MapView> mapView;

  void OnEnable() override;

  /// Bound to the button: opens the level's start screen when this is the map's current button and unlocked.
  void PressMapButton();
  void Unlock();
  void Lock();
  [[nodiscard]] bool unlocked() const { return unlocked_; }
  /// Reads the level's progress and colours the four objective marks.
  void UpdateObjectifs();
  /// Black when done, else `disaleColor`; a done mark also shows its "MetTick" child, so the two never differ
  /// by shade alone.
  void ObjectifHasBeenCompleted(ui::Image* image, bool done);

  /// Up and Down move the map (the map then selects the new current button).
  void OnMove(ui::MoveInfo& data) override;

  template <class V>
  void Fields(V& v) {
    v("LevelName", LevelName);
    v("objectif1", objectif1);
    v("objectif2", objectif2);
    v("objectif3", objectif3);
    v("objectif4", objectif4);
    v("bandeauFauxFix", bandeauFauxFix);
    v("Base", Base);
    v("Character", Character);
    v("LockScreen", LockScreen);
    v("Background", Background);
    v("Title", Title);
    v("canvas", canvas);
    v("MenuGuiManager", menuGuiManager);
    v("disaleColor", disaleColor);
  }

 protected:
  void DeclareMessages() override;

 private:
  void ApplyLock(bool unlocked);
  // A button reacts only once the map has unlocked it.
  bool unlocked_ = false;
};

}  // namespace dw
