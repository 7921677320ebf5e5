#pragma once

namespace dw {

/// Lets scene and prefab files name the run core's components (managers, reward flight, sound props, input
/// buttons) and power-up files name their kind. Safe to call more than once.
void RegisterRunCoreComponents();

}  // namespace dw
