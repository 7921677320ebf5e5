/*
 * Fills the sport drop-down and shows or hides the player's fields, depending on whether a
 * registered player is known. Set-up happens once, and a change of sport runs it first if nothing
 * else has yet. The choice then passes to the team list as an index into DropOptions, so the
 * placeholder has to be gone, and the index shifted, before that hand-over.
 */
#include "SportsSeleted.hpp"

#include "AutoCompleteScrollRect.hpp"
#include "RegisterScreenWebgl.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/InputField.hpp"

namespace dw {

void SportsSeleted::DeclareMessages() {
  DefineMessage("OnSportEditEnd", &SportsSeleted::OnSportEditEnd);
  DefineMessage("HideDropDown", &SportsSeleted::HideDropDown);
}

void SportsSeleted::Start() { SetUpOptions(); }

void SportsSeleted::SetUpOptions() {
  // A second run would put the placeholder back and reset a chosen sport to the first option.
  if (setUp_) return;
  setUp_ = true;
  ui::Dropdown* dropdown = sportInputText.Get();
  if (!dropdown) return;
  dropdown->ClearOptions();
  if (RegisterScreenWebgl::SPD) {
    dropdown->AddOptions(DropOptions);
  } else {
    dropdown->AddOptions({option0Text.ToString()});
    dropdown->AddOptions(DropOptions);
    ShowFields(false);
  }
  dropdown->SetValueQuietly(0);
  dropdown->ShowChosenOption();
}

bool SportsSeleted::placeholderShown() const {
  const ui::Dropdown* dropdown = sportInputText.Get();
  // No flag records the placeholder: with the four default sports, five options mean it is present
  // and four that it is gone.
  return dropdown && dropdown->options.size() == DropOptions.size() + 1;
}

void SportsSeleted::OnSportEditEnd() {
  SetUpOptions();
  AutoCompleteScrollRect* teams = autoComplete.Get();
  if (teams)
    if (ui::InputField* field = teams->m_InputField.Get()) field->SetTextQuietly("");
  ShowFields(true);
  ui::Dropdown* dropdown = sportInputText.Get();
  if (!dropdown) return;
  int selected = dropdown->value();
  if (placeholderShown()) {
    // Erasing option 0 moves the others down by one: Volleyball, chosen at 4, is at 3 afterwards.
    dropdown->options.erase(dropdown->options.begin());
    // The placeholder itself chosen again counts as the first sport.
    selected = selected > 0 ? selected - 1 : 0;
    dropdown->SetValueQuietly(selected);
    dropdown->ShowChosenOption();
  }
  if (teams) teams->init(selected);
}

void SportsSeleted::HideDropDown() {
  if (ui::Dropdown* dropdown = sportInputText.Get()) dropdown->Hide();
}

void SportsSeleted::OnPointerClick(ui::PointerInfo& /*data*/) {
  // The opened list draws on its own canvas above the whole form, so nothing has to be moved for it.
  Log::Info("OnPointerEnter");
}

void SportsSeleted::ShowFields(bool shown) {
  for (const Ref<GameObject>& group : {TeamGo, PseudoGo, EmailGo, BirthDateGo})
    if (GameObject* object = group.Get()) object->SetActive(shown);
}

void SportsSeleted::VisitRefs(RefVisitor& visitor) { VisitFieldRefs(*this, visitor); }

}  // namespace dw
