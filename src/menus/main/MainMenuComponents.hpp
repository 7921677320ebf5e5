#pragma once

namespace dw {

/// Lets scene and prefab files name the main menu, settings, credits and small widget components.
void RegisterMainMenuComponents();

}  // namespace dw
