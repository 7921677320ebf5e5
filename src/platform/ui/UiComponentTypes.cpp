/*
 * Enters the UI toolkit's component types, and three render components, in the shared component
 * registry. It is one function without state of its own: it takes the registry from the services,
 * so the registry has to be there before the call, and files that hold these components can be
 * read after it.
 */
#include "platform/ui/UiComponentTypes.hpp"

#include "platform/assets/ComponentRegistry.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/CanvasScaling.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/GuiCamera.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/RectClip.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/SizeToContent.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace dw::ui {

void RegisterUiComponentTypes() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<RectTransform>();
  registry.Register<Canvas>();
  registry.Register<CanvasScaling>();
  registry.Register<GuiCamera>();
  registry.Register<CanvasGroup>();
  registry.Register<Image>();
  registry.Register<Text>();
  // Registered beside Button and Toggle, although Toggle derives from it: an entry stands for one
  // concrete type and does not cover the derived ones. A new component therefore needs its own
  // line here, along with the include of its header.
  registry.Register<Selectable>();
  registry.Register<Button>();
  registry.Register<Toggle>();
  registry.Register<ToggleGroup>();
  registry.Register<InputField>();
  registry.Register<Dropdown>();
  registry.Register<DropdownItem>();
  registry.Register<ScrollRect>();
  registry.Register<HorizontalLayoutGroup>();
  registry.Register<VerticalLayoutGroup>();
  registry.Register<LayoutElement>();
  registry.Register<SizeToContent>();
  registry.Register<RectClip>();
  registry.Register<EventSystem>();
  registry.Register<Camera>();
  registry.Register<SpriteRenderer>();
  registry.Register<Animator>();
}

}  // namespace dw::ui
