#pragma once

namespace dw {

/// Lets scene and prefab files name the level generation's components (poolers, spawners, segments,
/// moving and recycled objects).
void RegisterGenerationComponents();

}  // namespace dw
