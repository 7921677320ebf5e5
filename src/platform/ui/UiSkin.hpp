#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Sprite.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Image.hpp"

namespace dw::ui {

/// The colour of a button, by what it does.
enum class ButtonStyle : uint8_t { Primary, Secondary, Warning, Danger };

/// The toolkit's look: the skin's pictures (data/ui), their slice borders, the fonts and the text colours.
struct UiSkin {
  std::array<std::shared_ptr<const Sprite>, 4> buttons;
  std::shared_ptr<const Sprite> panel;
  std::shared_ptr<const Sprite> header;
  std::shared_ptr<const Sprite> inputField;
  std::shared_ptr<const Sprite> toggleBox;
  std::shared_ptr<const Sprite> checkmark;
  std::shared_ptr<const Sprite> dropdownArrow;
  std::shared_ptr<const Sprite> listItem;
  std::shared_ptr<const Sprite> progressTrack;
  std::shared_ptr<const Sprite> progressFill;
  std::shared_ptr<const Sprite> lock;
  std::shared_ptr<const Sprite> focusFrame;
  SpriteBorder buttonBorder{32, 32, 32, 32};
  SpriteBorder panelBorder{32, 32, 32, 32};
  SpriteBorder headerBorder{28, 28, 28, 28};
  SpriteBorder fieldBorder{20, 20, 20, 20};
  SpriteBorder trackBorder{20, 16, 20, 16};
  SpriteBorder itemBorder{10, 10, 10, 10};
  SpriteBorder focusBorder{36, 36, 36, 36};
  std::shared_ptr<const Font> font;
  /// Dark text on light panels, light text on buttons and headers.
  Color textColor{0.14f, 0.15f, 0.23f, 1.0f};
  Color lightTextColor = Color::White();
  Color placeholderColor{0.55f, 0.57f, 0.66f, 1.0f};
  /// The tint a control shows while keyboard or controller navigation has it selected (with the focus frame).
  Color selectedTint{1.0f, 0.97f, 0.88f, 1.0f};

  /// The skin under `dataDir` (data/ui/*.svg and Fonts.json); a missing picture shows as the checker and is logged.
  static UiSkin Load(const std::string& dataDir);
  /// The slice borders of a skin picture by its resource name ("ui/panel"), for images in data files that give none.
  static std::optional<SpriteBorder> BorderOf(std::string_view spriteName);
};

}  // namespace dw::ui
