#pragma once
#include "CommandLine.hpp"

namespace dw {

/// Runs the game as the command line asks; returns the process exit code.
int RunApp(const CommandLine& options);

}  // namespace dw
