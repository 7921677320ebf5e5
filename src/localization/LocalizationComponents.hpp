#pragma once

namespace dw {

/// Lets scene and prefab files name the components that show texts and pictures in the current language.
void RegisterLocalizationComponents();

}  // namespace dw
