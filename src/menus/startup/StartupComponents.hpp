#pragma once

namespace dw {

/// Lets scene files name the start-up, loading-scene and loading-display components.
void RegisterStartupComponents();

}  // namespace dw
