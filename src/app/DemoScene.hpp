#pragma once
#include "platform/engine/Engine.hpp"

namespace dw {

/// A small engine scene (runners moved by routines) shown until the game's start-up scene exists.
void BuildDemoScene(Scene& scene);

}  // namespace dw
