// A kiosk without a window manager: the full-screen window may keep another size than the one it asked for.
// The game must draw for the size the window really has, and follow it when it changes.
#include <gtest/gtest.h>

#include "WindowGame.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/ScreenMode.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/RectTransform.hpp"
#include "presentation/gui/DWGUIManager.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {
namespace {

/// The HUD's pause button on screen: its bottom-left and top-right corners in pixels from the bottom-left.
std::pair<Vector2, Vector2> PauseButtonOnScreen(Scene& scene) {
  GameObject* button = scene.Find("LevelGUI/GameView/PauseButton");
  if (!button) return {};
  const auto* rect = button->GetComponent<ui::RectTransform>();
  const ui::Rect r = rect->layoutRect();
  return {rect->worldMatrix().Apply({r.x, r.y}), rect->worldMatrix().Apply({r.x + r.width, r.y + r.height})};
}

/// A left click at a point of the window, in the window's own coordinates (origin top-left).
void ClickAt(WindowGame& game, int x, int y) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(game.window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
    game.Step();
  }
}

/// SDL's software renderer in the window: its picture always has the window's size, where the offscreen driver's
/// GL surface keeps the size the window was made with.
class SoftwareWindow {
 public:
  SoftwareWindow() { setenv("SDL_RENDER_DRIVER", "software", 1); }
  ~SoftwareWindow() { unsetenv("SDL_RENDER_DRIVER"); }
  SoftwareWindow(const SoftwareWindow&) = delete;
  SoftwareWindow& operator=(const SoftwareWindow&) = delete;
};

TEST(WindowSize, TheGameDrawsForTheSizeTheWindowReallyHasAndFollowsItsChanges) {
  SoftwareWindow software;
  WindowGame game("LevelCity");
  ASSERT_NE(game.session, nullptr);
  ASSERT_TRUE(game.StepUntil([] { return PopUp::IsAnyOpen(); }, 30.0));
  game.TapKey(SDL_SCANCODE_SPACE);
  ASSERT_EQ(GameManager::Instance().Status(), GameStatus::GameInProgress);
  // The start-up's request: full screen over the offscreen driver's 1024 x 768 desktop, drawn at three quarters
  // of it and stretched over the window.
  ScreenMode::SetResolution(768, 576, true);
  game.Step();
  EXPECT_EQ(Screen::size(), (PixelSize{768, 576}));

  // The window does not get the size asked for: it stays at another one, as without a window manager.
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{1280, 720}, Case{800, 600}, Case{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    SDL_SetWindowFullscreen(game.window(), 0);
    SDL_SetWindowSize(game.window(), c.width, c.height);
    game.Step();
    const PixelSize drawn{c.width * 3 / 4, c.height * 3 / 4};
    EXPECT_EQ(Screen::size(), drawn) << "the first frame after the change is drawn for it";
    const auto [low, high] = PauseButtonOnScreen(game.scene());
    EXPECT_GE(low.x, 0.0f);
    EXPECT_GE(low.y, 0.0f);
    EXPECT_LE(high.x, static_cast<float>(drawn.width));
    EXPECT_LE(high.y, static_cast<float>(drawn.height));
    EXPECT_GT(high.x, static_cast<float>(drawn.width) * 0.8f) << "it keeps to the top-right corner";
    EXPECT_GT(high.y, static_cast<float>(drawn.height) * 0.8f);

    // A click where the window shows the button reaches it.
    const float toWindow = 4.0f / 3.0f;
    ClickAt(game, static_cast<int>((low.x + high.x) * 0.5f * toWindow),
            c.height - static_cast<int>((low.y + high.y) * 0.5f * toWindow));
    EXPECT_EQ(GameManager::Instance().Status(), GameStatus::Paused);
    game.TapKey(SDL_SCANCODE_P);
    ASSERT_EQ(GameManager::Instance().Status(), GameStatus::GameInProgress);
  }
}

}  // namespace
}  // namespace dw::test
