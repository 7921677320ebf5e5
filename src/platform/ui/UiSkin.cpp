/*
 * Loads the skin's pictures and default font into a UiSkin returned by value, and separately
 * answers slice borders by resource name from the struct's default members, without needing a
 * loaded skin.
 */
#include "platform/ui/UiSkin.hpp"

namespace dw::ui {

UiSkin UiSkin::Load(const std::string& dataDir) {
  const std::string dir = dataDir + "/ui/";
  Font::LoadList(dir + "Fonts.json");
  UiSkin skin;
  const auto load = [&](const char* name) { return Sprite::Load(dir + name); };
  // The order matches ButtonStyle: green at 0 for Primary, up to red at 3 for Danger.
  skin.buttons = {load("button_green.svg"), load("button_blue.svg"), load("button_orange.svg"), load("button_red.svg")};
  skin.panel = load("panel.svg");
  skin.header = load("header.svg");
  skin.inputField = load("input_field.svg");
  skin.toggleBox = load("toggle_box.svg");
  skin.checkmark = load("checkmark.svg");
  skin.dropdownArrow = load("dropdown_arrow.svg");
  skin.listItem = load("list_item.svg");
  skin.progressTrack = load("progress_track.svg");
  skin.progressFill = load("progress_fill.svg");
  skin.lock = load("lock.svg");
  skin.focusFrame = load("focus_frame.svg");
  skin.font = Font::Default();
  return skin;
}

std::optional<SpriteBorder> UiSkin::BorderOf(std::string_view spriteName) {
  // A default-built skin holds no pictures but has the border values, so they are written down
  // once, in the struct.
  static const UiSkin kDefaults;
  static const std::pair<const char*, SpriteBorder> kBorders[] = {
      {"ui/button_green", kDefaults.buttonBorder},  {"ui/button_blue", kDefaults.buttonBorder},
      {"ui/button_orange", kDefaults.buttonBorder}, {"ui/button_red", kDefaults.buttonBorder},
      {"ui/panel", kDefaults.panelBorder},          {"ui/header", kDefaults.headerBorder},
      {"ui/input_field", kDefaults.fieldBorder},    {"ui/toggle_box", kDefaults.fieldBorder},
      {"ui/progress_track", kDefaults.trackBorder}, {"ui/list_item", kDefaults.itemBorder},
      {"ui/focus_frame", kDefaults.focusBorder},
  };
  // The match is exact, with the folder and without an extension; names outside the table, such as
  // "ui/lock", give nullopt.
  for (const auto& [name, border] : kBorders)
    if (spriteName == name) return border;
  return std::nullopt;
}

}  // namespace dw::ui
