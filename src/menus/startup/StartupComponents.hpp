#pragma once

namespace dw {

/// Lets scene files name the start-up, loading-scene and loading-display components, and makes the game's
/// scene changes go through the loading screen.
void RegisterStartupComponents();

}  // namespace dw
