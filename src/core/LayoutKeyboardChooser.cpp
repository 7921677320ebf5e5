/*
 * Turns a layout button's message into a change of one player's keyboard maps, then recolours the
 * button images to match. An unknown player stops the press before anything changes.
 */
#include "LayoutKeyboardChooser.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputPlayer.hpp"
#include "platform/ui/Image.hpp"

namespace dw {

InputPlayer* LayoutKeyboardChooser::player() const { return Input::GetPlayer(playerId); }

void LayoutKeyboardChooser::OnLayoutKeyboardButtonPress(int layerIndex) {
  InputPlayer* chosen = player();
  if (!chosen) {
    Log::Error(name(), ": there is no input player ", playerId);
    return;
  }
  // Cleared first, so that keys of the previous layout do not stay active beside the new ones.
  chosen->ClearMaps();
  chosen->LoadLayout(layerIndex);
  chosen->SetMapsEnabled(true);
  for (const Ref<ui::Image>& image : ButtonSprite)
    if (ui::Image* i = image.Get()) i->color = Color::White();
  // Layouts count from 1, images from 0. Index 0 would wrap to a huge slot here, so the slot is
  // used only after the test below.
  const std::size_t slot = static_cast<std::size_t>(layerIndex - 1);
  if (layerIndex >= 1 && slot < ButtonSprite.size()) {
    if (ui::Image* i = ButtonSprite[slot].Get()) i->color = color;
  } else {
    Log::Warning(name(), ": no button image for layout ", layerIndex);
  }
}

void LayoutKeyboardChooser::DeclareMessages() {
  // The number is captured by value, because the loop variable is gone when a message arrives.
  for (int layout = 1; layout <= 4; ++layout)
    DefineMessage("OnLayoutKeyboardButtonPress" + std::to_string(layout),
                  [this, layout] { OnLayoutKeyboardButtonPress(layout); });
}

void LayoutKeyboardChooser::VisitRefs(RefVisitor& visitor) {
  for (Ref<ui::Image>& image : ButtonSprite) visitor(image);
}

}  // namespace dw
