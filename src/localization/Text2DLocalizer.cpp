/*
 * Runs the table's text through optional case and colour steps before assigning it to the UI text.
 */
#include "Text2DLocalizer.hpp"

#include "BracketColorTag.hpp"
#include "TextCase.hpp"
#include "TextLocalizer.hpp"

namespace dw {

std::string Text2DLocalizer::ReplaceBracketByColorTag(std::string_view text) {
  // The dw:: is needed: unqualified, the name would find this member and recurse forever.
  return dw::ReplaceBracketByColorTag(text);
}

void Text2DLocalizer::FindTargets() {
  if (!_text) _text = Ref<ui::Text>(GetComponent<ui::Text>());
}

void Text2DLocalizer::UpdateUI() {
  ui::Text* text = _text.Get();
  LocalizationTable* table = LocalizationTable::Find();
  if (!text || !table) return;
  std::string shown = table->Text(translation.key);
  ApplyLanguageFont(*table, *text);
  if (UpperCase) shown = ToUpperText(shown);
  if (LowerCase) shown = ToLowerText(shown);
  // Tags go in last so that the case changes cannot alter them.
  if (ApplyTagColor) shown = ReplaceBracketByColorTag(shown);
  text->text = std::move(shown);
}

}  // namespace dw
