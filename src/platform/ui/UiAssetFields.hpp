#pragma once
#include <memory>
#include <string>

#include "platform/assets/Fields.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Font.hpp"

// How the pictures and fonts of UI components appear in scene and prefab files: a sprite by its resource name
// ("ui/button_green", "sprites/common/coin_0": an SVG or PNG of the data tree), a font by its family name in the
// font list ("DejaVu Sans"). Null (or no member) means none.

namespace dw {

/// Loads the named sprite; a name that is not in the data tree is logged and shows as the checker picture under
/// that name, so the fault is seen on screen and the name survives a save.
void ReadValue(const Json& in, std::shared_ptr<const Sprite>& out, FieldContext& context);
void WriteValue(Json& out, const std::shared_ptr<const Sprite>& sprite, FieldContext& context);
/// The resource name a sprite was loaded under, or nullopt for a picture made in code.
std::optional<std::string> SpriteResourceName(const Sprite& sprite);

}  // namespace dw

namespace dw::ui {

void ReadValue(const Json& in, std::shared_ptr<const Font>& out, FieldContext& context);
void WriteValue(Json& out, const std::shared_ptr<const Font>& font, FieldContext& context);

}  // namespace dw::ui
