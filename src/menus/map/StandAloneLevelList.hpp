#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

class MenuGuiManager;

/// The kiosk's level choice: one card per level of the level list that the stand offers (its kiosk flag set)
/// and that can be played (its endless scene is in the edition's scenes), made from a template card. A card
/// opens the level's kiosk start screen.
class StandAloneLevelList : public Behaviour {
 public:
  DASHWELL_COMPONENT(StandAloneLevelList)
  DASHWELL_FIELD_REFS

  Ref<MenuGuiManager> menu;
  /// The card every level's is copied from (hidden): a button with a child text "Label" and a child image
  /// "Picture".
  Ref<GameObject> cardTemplate;
  /// Where the cards go, side by side.
  Ref<GameObject> cards;
  /// Canvas units between the centres of two cards.
  float spacing = 460.0f;

  template <class V>
  void Fields(V& v) {
    v("menu", menu);
    v("cardTemplate", cardTemplate);
    v("cards", cards);
    v("spacing", spacing);
  }

  /// Builds the cards (once).
  void Start() override;
  /// The first card takes the selection each time the list shows.
  void OnEnable() override;

  /// The level names ("LevelCity") the stand offers, in list order.
  [[nodiscard]] static std::vector<std::string> OfferedLevels();

 private:
  bool built_ = false;
};

}  // namespace dw
