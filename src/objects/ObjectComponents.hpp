#pragma once

namespace dw {

/// Lets scene and prefab files name the level objects' and power-ups' components (pickups, touch actions,
/// hazards, markers, power-up pickups, indicators and effects).
void RegisterObjectComponents();

}  // namespace dw
