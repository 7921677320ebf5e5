#pragma once

namespace dw {

/// Lets scene and prefab files name the run's camera, shaker, background layers, frame animations, canvas
/// resizer and pop-ups.
void RegisterPresentationComponents();

}  // namespace dw
