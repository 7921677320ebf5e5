#pragma once

namespace dw {

class GameObject;

/// Gives the keyboard and controller selection to the first control of a view that was just shown, so the
/// main action and Return press it without a first arrow press. Nothing without an event system, or when the
/// view has no control that can take it.
void FocusFirstControl(GameObject& view);

/// Until the player navigates, the event system leaves the main action alone; a menu view then presses its
/// selected control itself when the main action comes from a key or a controller button (a press of the pointer
/// on the screen is not meant for the selection). Selections inside `skip` (a view that handles the main
/// action itself) are left alone. True when it pressed.
bool PressSelectionOnMainAction(const GameObject* skip);

/// The same for a view in front (a pop-up): presses the selection only when it lies within `view`.
bool PressSelectionWithinOnMainAction(const GameObject& view);

}  // namespace dw
