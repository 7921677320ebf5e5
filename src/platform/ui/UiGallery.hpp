#pragma once
#include <string>

#include "platform/engine/Scene.hpp"

namespace dw::ui {

class Button;
class Dropdown;
class Image;
class InputField;
class ScrollRect;
class Text;
class Toggle;

/// The parts of the gallery scene that tests and benchmarks reach for.
struct UiGallery {
  GameObject* canvas = nullptr;
  Button* play = nullptr;
  Button* quit = nullptr;
  Toggle* music = nullptr;
  Image* progress = nullptr;
  InputField* pseudonym = nullptr;
  InputField* email = nullptr;
  InputField* postalCode = nullptr;
  Dropdown* sport = nullptr;
  ScrollRect* leaderboard = nullptr;
  Text* richLine = nullptr;
};

/// Builds the "UiGallery" scene: every control of the toolkit on one screen, in the game's skin (data/ui under
/// `dataDir`), for looking at the toolkit and for screenshot tests. The play button is selected first, so the
/// screen works from the keyboard or a controller straight away.
UiGallery BuildUiGallery(Scene& scene, const std::string& dataDir);

}  // namespace dw::ui
