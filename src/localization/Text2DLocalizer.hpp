#pragma once
#include <string>
#include <string_view>

#include "UILocalizer.hpp"
#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// Keeps a UI text in the current language, with case options and red words: a word written between square
/// brackets in the text table shows in red when `ApplyTagColor` is set.
class Text2DLocalizer : public UILocalizer {
 public:
  DASHWELL_COMPONENT(Text2DLocalizer)
  DASHWELL_FIELD_REFS

  /// The text shown; the one on the same object when unset.
  Ref<ui::Text> _text;
  TranslatedText translation;
  bool LowerCase = false;
  /// Capitals; with LowerCase set too, the text ends in lower case.
  bool UpperCase = false;
  bool ApplyTagColor = false;

  void UpdateUI() override;
  static std::string ReplaceBracketByColorTag(std::string_view text);

  template <class V>
  void Fields(V& v) {
    v("_text", _text);
    v("translation", translation);
    v("LowerCase", LowerCase);
    v("UpperCase", UpperCase);
    v("ApplyTagColor", ApplyTagColor);
  }

 protected:
  void FindTargets() override;
  [[nodiscard]] bool HasTarget() const override { return static_cast<bool>(_text); }
};

}  // namespace dw
