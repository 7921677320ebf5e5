#pragma once

namespace dw {

/// Lets scene and prefab files name the in-run HUD, end screens and their GUI manager.
void RegisterGuiComponents();

}  // namespace dw
