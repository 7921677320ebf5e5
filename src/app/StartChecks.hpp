#pragma once
#include <string>

#include "CommandLine.hpp"

namespace dw {

/// What the command line asks for that cannot be done, found before the game writes anything (a save file, a
/// log of the run): the one line to print, or an empty string when the start can go ahead.
///  - --data-dir must be a folder the game can write in; a missing one is made, as saving would make it.
///  - --scene and --level must name a scene of the edition's build list.
std::string CheckStartOptions(const CommandLine& options, const std::string& firstScene);

/// The --data-dir part of CheckStartOptions: empty when `folder` is, or can be made, a folder the game can write in.
std::string CheckDataFolder(const std::string& folder);

}  // namespace dw
