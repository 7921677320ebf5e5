#pragma once
#include "LocalizedTextKey.hpp"
#include "UILocalizer.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// Keeps a UI text in the current language: the text of one key, in the language's font.
class TextLocalizer : public UILocalizer {
 public:
  DASHWELL_COMPONENT(TextLocalizer)
  DASHWELL_FIELD_REFS

  /// The text shown; the one on the same object when unset.
  Ref<ui::Text> _text;
  LocalizedTextKey Key = LocalizedTextKey::Empty;

  void UpdateUI() override;

  template <class V>
  void Fields(V& v) {
    v("_text", _text);
    v("Key", Key);
  }

 protected:
  void FindTargets() override;
  [[nodiscard]] bool HasTarget() const override { return static_cast<bool>(_text); }
};

/// Gives `text` the current language's font; a language without a font keeps the text's own.
void ApplyLanguageFont(LocalizationTable& table, ui::Text& text);

}  // namespace dw
