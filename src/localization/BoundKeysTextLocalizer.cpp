/*
 * Fills control names into a localized text: the base class writes the text, then the placeholders
 * are replaced with the labels of the main action's current key and button.
 */
#include "BoundKeysTextLocalizer.hpp"

#include "core/ControlBindings.hpp"
#include "platform/engine/Services.hpp"
#include "platform/input/InputModule.hpp"

namespace dw {

namespace {

void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  // Searching on after the inserted text keeps a replacement that contains `from` from being
  // replaced again without end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string WithControlNames(std::string text, const std::string& key, const std::string& pad) {
  ReplaceAll(text, "{key}", key);
  ReplaceAll(text, "{pad}", pad);
  return text;
}

void BoundKeysTextLocalizer::UpdateUI() {
  // Must run first: it brings back the text with its placeholders, which the last replacement
  // removed.
  TextLocalizer::UpdateUI();
  ui::Text* text = _text.Get();
  if (!text) return;
  InputModule* input = Services::Find<InputModule>();
  const std::string key = input ? ControlBindings::KeyLabel(*input, BoundAction::MainAction) : std::string("Space");
  const std::string pad =
      ControlBindings::PadLabel(input ? input->bindings() : InputBindings{}, BoundAction::MainAction);
  text->text = WithControlNames(text->text, key, pad);
}

}  // namespace dw
