#pragma once

namespace dw {

class GameObject;

/// Gives the keyboard and controller selection to the first control of a view that was just shown, so the
/// main action and Return press it without a first arrow press. Nothing without an event system, or when the
/// view has no control that can take it.
void FocusFirstControl(GameObject& view);

}  // namespace dw
