#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Scene.hpp"
#include "platform/ui/InputValidation.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiSkin.hpp"

namespace dw::ui {

class Button;
class Dropdown;
class InputField;
class ScrollRect;
class Toggle;

/// Where an element goes in its parent: its centre's offset from the parent's centre and its size, in canvas units.
struct Place {
  Vector2 position;
  Vector2 size{100.0f, 100.0f};
};

/// Builds the toolkit's standard pieces in the skin's look, ready to use: canvases, panels, labels, pictures,
/// buttons, toggles, text fields, drop-downs, scroll views and progress bars. Screens are made of these.
class UiFactory {
 public:
  UiFactory(Scene& scene, UiSkin skin);

  [[nodiscard]] const UiSkin& skin() const { return skin_; }

  /// A root canvas for a 1920 x 1080 layout, matching width and height by `matchWidthOrHeight`, with its GUI camera.
  GameObject& CreateCanvas(const std::string& name, int sortingOrder = 0, float matchWidthOrHeight = 0.5f);
  GameObject& CreateEventSystem();
  /// An empty element with a rectangle.
  GameObject& CreateElement(Transform& parent, const std::string& name, Place place);
  /// A panel (the skin's card, sliced).
  Image& CreatePanel(Transform& parent, const std::string& name, Place place);
  /// A plain rectangle of one colour (backgrounds, dimming behind pop-ups).
  Image& CreateColorRect(Transform& parent, const std::string& name, Place place, Color color);
  Image& CreateImage(Transform& parent, const std::string& name, std::shared_ptr<const Sprite> sprite, Place place,
                     bool preserveAspect = true);
  Text& CreateText(Transform& parent, const std::string& name, const std::string& text, int fontSize, Place place,
                   TextAnchor alignment = TextAnchor::MiddleCenter, FontStyle style = FontStyle::Normal);
  Button& CreateButton(Transform& parent, const std::string& name, const std::string& label, Place place,
                       ButtonStyle style = ButtonStyle::Primary);
  Toggle& CreateToggle(Transform& parent, const std::string& name, const std::string& label, Place place, bool isOn);
  InputField& CreateInputField(Transform& parent, const std::string& name, const std::string& placeholder, Place place,
                               ContentType contentType = ContentType::Standard, int characterLimit = 0);
  Dropdown& CreateDropdown(Transform& parent, const std::string& name, const std::vector<std::string>& options,
                           Place place);
  /// A scroll view whose content stacks its children (rows top to bottom, or columns left to right) and grows
  /// with them.
  ScrollRect& CreateScrollView(Transform& parent, const std::string& name, Place place, bool vertical = true);
  /// A progress line; returns the filled part, whose fill amount shows the progress.
  Image& CreateProgressBar(Transform& parent, const std::string& name, Place place, float progress);

 private:
  Image& Sliced(GameObject& object, const std::shared_ptr<const Sprite>& sprite, const SpriteBorder& border);
  Text& Label(GameObject& object, const std::string& text, int fontSize, TextAnchor alignment, FontStyle style,
              Color color);
  void Skin(class Selectable& control, Graphic& target);

  Scene& scene_;
  UiSkin skin_;
};

}  // namespace dw::ui
