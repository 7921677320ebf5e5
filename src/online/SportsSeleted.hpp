#pragma once
#include <string>
#include <vector>

#include "AutoCompleteScrollRect.hpp"
#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/EventHandlers.hpp"

namespace dw {

/// The sport chooser of the web form. A player not known yet first sees a placeholder and only the sport: the
/// team, pseudonym, e-mail and birth-date fields appear once a sport is chosen, and the team list then offers
/// that sport's teams.
class SportsSeleted : public Behaviour, public ui::PointerClickHandler {
 public:
  DASHWELL_COMPONENT(SportsSeleted)
  /// Defined with the source: the objects it refers to are declared only there.
  void VisitRefs(RefVisitor& visitor) override;

  Ref<AutoCompleteScrollRect> autoComplete;
  Ref<ui::Dropdown> sportInputText;
  Ref<GameObject> TeamGo;
  Ref<GameObject> PseudoGo;
  Ref<GameObject> EmailGo;
  Ref<GameObject> BirthDateGo;
  /// The placeholder option ("Choose your sport").
  TranslatedText option0Text;
  /// The sports in the drop-down's order; their index is the one the preferences store keeps.
  std::vector<std::string> DropOptions{"Handball", "Unihockey", "Basketball", "Volleyball"};

  /// Fills the drop-down: the four sports for a known player, else the placeholder first with the fields hidden.
  /// Runs once; the form calls it before it restores a stored sport.
  void SetUpOptions();
  /// The drop-down's value changed: the team field is emptied, the fields shown, the placeholder removed (so
  /// the index counts among the four sports) and the sport's teams offered.
  void OnSportEditEnd();
  void HideDropDown();
  /// True while the placeholder is still offered (no sport chosen yet).
  [[nodiscard]] bool placeholderShown() const;

  void Start() override;
  void OnPointerClick(ui::PointerInfo& data) override;
  void DeclareMessages() override;

  template <class V>
  void Fields(V& v) {
    v("autoComplete", autoComplete);
    v("sportInputText", sportInputText);
    v("TeamGo", TeamGo);
    v("PseudoGo", PseudoGo);
    v("EmailGo", EmailGo);
    v("BirthDateGo", BirthDateGo);
    v("option0Text", option0Text);
    v("DropOptions", DropOptions);
  }

 private:
  void ShowFields(bool shown);
  bool setUp_ = false;
};

}  // namespace dw
