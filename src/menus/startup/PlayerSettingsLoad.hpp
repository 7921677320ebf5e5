#pragma once

namespace dw {

/// Loads what every scene of the game relies on and only start-up used to load: the player's progress, the
/// pop-ups already shown and the language (stored, else the device's, else English), which it applies. The
/// game calls it once before its first scene, whichever scene that is, so a level opened directly saves over
/// the stored progress only what it adds to it; the start-up scene calls it too.
void LoadPlayerSettings();

}  // namespace dw
