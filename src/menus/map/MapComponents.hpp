#pragma once

namespace dw {

/// Lets scene and prefab files name the level map and level start-screen components.
void RegisterMapComponents();

}  // namespace dw
