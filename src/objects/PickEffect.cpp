/*
 * Lets the message "Destroy" remove the effect's whole object.
 */
#include "PickEffect.hpp"

#include "platform/engine/Engine.hpp"

namespace dw {

void PickEffect::DeclareMessages() { DefineMessage("Destroy", &PickEffect::Destroy); }

// Qualified because the member hides the free function.
void PickEffect::Destroy() { ::dw::Destroy(gameObject()); }

}  // namespace dw
