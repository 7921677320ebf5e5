#pragma once

namespace dw {

/// Registers the web edition's registration form, team auto-complete and ranking components.
void RegisterOnlineComponents();

}  // namespace dw
