#pragma once
#include <string>

#include "platform/engine/Engine.hpp"

namespace dw {

/// A small engine scene shown until the game's start-up scene exists: runners hopping over a strip of ground
/// in front of hills. The main action makes them all hop; Escape closes it.
void BuildDemoScene(Scene& scene, const std::string& dataDir);

}  // namespace dw
