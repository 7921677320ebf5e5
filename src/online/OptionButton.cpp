/*
 * Fills one option of a list with its title, click action and height, passing over parts that are
 * not set.
 */
#include "OptionButton.hpp"

namespace dw {

void OptionButton::Setup(const std::string& label, float height, std::function<void()> action) {
  if (ui::Text* title = m_ButtonTitle.Get()) title->text = label;
  if (ui::Button* button = m_Button.Get()) {
    // Runtime listeners and saved calls are both emptied, so an option set up again drops its
    // earlier action.
    button->onClick.RemoveAllListeners();
    button->onClick.savedCalls.clear();
    button->onClick.AddListener(std::move(action));
  }
  if (ui::LayoutElement* element = m_LayoutElement.Get()) element->preferredHeight = height;
  if (ui::RectTransform* rect = m_RectTransform.Get()) rect->SetSizeAlong(ui::Axis::Vertical, height);
}

std::string OptionButton::label() const {
  const ui::Text* title = m_ButtonTitle.Get();
  return title ? title->text : std::string();
}

}  // namespace dw
