#include "GameServicesSignIn.hpp"

namespace dw {

void SignInToGameServices(std::function<void(bool success)> done) {
  // This build carries no game-services client yet: the sign-in fails and the game runs without them.
  if (done) done(false);
}

}  // namespace dw
