#pragma once
#include <functional>

namespace dw {

/// Signs the player in to the platform's game services; `done` hears whether it worked, at once or later.
/// Start-up does not wait for it.
void SignInToGameServices(std::function<void(bool success)> done);

}  // namespace dw
