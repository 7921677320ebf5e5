#pragma once

namespace dw::ui {

/// Lets scene and prefab files hold the UI toolkit's components under their class names ("Canvas", "Image",
/// "Button"...), and the render components screens are made with beside them ("Camera", "SpriteRenderer",
/// "Animator"): the UI library is the one that sees both the renderer and the component registry.
void RegisterUiComponentTypes();

}  // namespace dw::ui
