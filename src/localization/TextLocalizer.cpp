/*
 * Assigns the table's text for a key and the language's font, which Text2DLocalizer also sets
 * through ApplyLanguageFont.
 */
#include "TextLocalizer.hpp"

#include "platform/ui/Font.hpp"

namespace dw {

void ApplyLanguageFont(LocalizationTable& table, ui::Text& text) {
  const std::string& fontName = table.FontName();
  // An empty name leaves the font the text already has.
  if (!fontName.empty()) text.font = ui::Font::Load(fontName);
}

void TextLocalizer::FindTargets() {
  if (!_text) _text = Ref<ui::Text>(GetComponent<ui::Text>());
}

void TextLocalizer::UpdateUI() {
  ui::Text* text = _text.Get();
  LocalizationTable* table = LocalizationTable::Find();
  if (!text || !table) return;
  text->text = table->Text(Key);
  ApplyLanguageFont(*table, *text);
}

}  // namespace dw
