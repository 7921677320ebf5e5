#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Sprite.hpp"

namespace dw {

/// The name of a level's own start-screen backdrop: its day picture behind normal mode, its night picture behind
/// endless mode ("LevelCity" -> "sprites/City/City_StartBackdrop_Normal" and "..._Endless"). The art tool writes
/// one pair for every level of the level list.
[[nodiscard]] std::string StartBackdropName(std::string_view levelName, bool endless);

/// The level's own backdrop for the mode, or nullptr when the data folder has none (the caller keeps what it
/// shows). Nothing is logged for a missing one.
[[nodiscard]] std::shared_ptr<const Sprite> LoadStartBackdrop(std::string_view levelName, bool endless);

}  // namespace dw
