#pragma once

namespace dw {

/// Lets scene and prefab files name the run's camera, shaker and background-layer components.
void RegisterPresentationComponents();

}  // namespace dw
