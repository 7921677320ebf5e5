#pragma once
#include "TextLocalizer.hpp"

namespace dw {

/// A text that names the controls the player uses: the key's text in the current language with "{key}" and
/// "{pad}" written as the keyboard key and the controller button the main action is on now, so a player who
/// moved the action is told their own key ("press X"), not the usual one.
class BoundKeysTextLocalizer : public TextLocalizer {
 public:
  DASHWELL_COMPONENT(BoundKeysTextLocalizer)

  void UpdateUI() override;

  template <class V>
  void Fields(V& v) {
    TextLocalizer::Fields(v);
  }
};

/// `text` with every "{key}" and "{pad}" replaced.
[[nodiscard]] std::string WithControlNames(std::string text, const std::string& key, const std::string& pad);

}  // namespace dw
