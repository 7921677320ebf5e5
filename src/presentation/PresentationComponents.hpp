#pragma once

namespace dw {

/// Lets scene and prefab files name the run's camera and visual-effect components.
void RegisterPresentationComponents();

}  // namespace dw
