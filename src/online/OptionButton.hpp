#pragma once
#include <functional>
#include <string>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// One choice of the team auto-complete list: its title, its button, and the height it takes in the list.
class OptionButton : public Behaviour {
 public:
  DASHWELL_COMPONENT(OptionButton)
  DASHWELL_FIELD_REFS

  Ref<ui::Text> m_ButtonTitle;
  Ref<ui::Button> m_Button;
  Ref<ui::LayoutElement> m_LayoutElement;
  Ref<ui::RectTransform> m_RectTransform;

  /// Shows `label`, makes `action` the button's only click listener and the option `height` canvas units tall.
  void Setup(const std::string& label, float height, std::function<void()> action);
  [[nodiscard]] std::string label() const;

  template <class V>
  void Fields(V& v) {
    v("m_ButtonTitle", m_ButtonTitle);
    v("m_Button", m_Button);
    v("m_LayoutElement", m_LayoutElement);
    v("m_RectTransform", m_RectTransform);
  }
};

}  // namespace dw
