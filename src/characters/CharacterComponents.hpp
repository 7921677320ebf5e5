#pragma once

namespace dw {

/// Lets scene and prefab files name the characters' components and the platform parts a character is made
/// of (its body, colliders, sprite and animator).
void RegisterCharacterComponents();

}  // namespace dw
