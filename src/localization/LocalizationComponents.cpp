/*
 * Hands the localization component classes, their shared base UILocalizer included, to the
 * ComponentRegistry taken from Services. Each class is registered separately by its type, so a new
 * localizer needs its own Register line here.
 */
#include "LocalizationComponents.hpp"

#include "BoundKeysTextLocalizer.hpp"
#include "ImageFauxFixLocalizator.hpp"
#include "ImageLocalizer.hpp"
#include "Text2DLocalizer.hpp"
#include "TextLocalizer.hpp"
#include "UILocalizer.hpp"
#include "platform/assets/ComponentRegistry.hpp"

namespace dw {

void RegisterLocalizationComponents() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<UILocalizer>();
  registry.Register<TextLocalizer>();
  registry.Register<BoundKeysTextLocalizer>();
  registry.Register<Text2DLocalizer>();
  registry.Register<ImageLocalizer>();
  registry.Register<ImageFauxFixLocalizator>();
}

}  // namespace dw
