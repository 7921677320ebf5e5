/*
 * Turns a pointer click into the calls saved in an event, and a "SetPause" message into a pause of
 * the game.
 */
#include "OnPoiterDown.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/framework/GameManager.hpp"

namespace dw {

void OnPoiterDown::OnPointerClick(ui::PointerInfo&) { action.Invoke(); }

void OnPoiterDown::VisitRefs(RefVisitor& visitor) {
  // Saved calls hold references too, so each target is shown to the visitor.
  for (ui::PersistentCall& call : action.savedCalls) visitor(call.target);
}

void PauseScreenButtonScript::SetPause() { GameManager::Instance().Pause(); }

void PauseScreenButtonScript::DeclareMessages() { DefineMessage("SetPause", &PauseScreenButtonScript::SetPause); }

}  // namespace dw
