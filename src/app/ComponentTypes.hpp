#pragma once

namespace dw {

/// Registers every component type scene and prefab files may name, and lets those files name physics layers.
/// Called once at start-up, before the first scene is opened.
void RegisterComponentTypes();

}  // namespace dw
