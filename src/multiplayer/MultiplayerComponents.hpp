#pragma once

namespace dw {

/// Registers the race's lobby and game-flow components, and the network layer's own.
void RegisterMultiplayerComponents();

}  // namespace dw
