/*
 * Draws the shipped pop-ups with the software renderer and judges the resulting pixels and button
 * labels. DrawnPopUps sets up a scaled canvas with a backdrop, Show puts one pop-up on it and
 * steps the world, and the tests then sample the grabbed frame or inspect the shown object. Points
 * are given in the 1920 by 1080 reference layout, so the same coordinates serve both screen sizes.
 * Each pop-up gets a new DrawnPopUps, so nothing of an earlier one is left in the picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "PopUpWorld.hpp"
#include "localization/LocalizationComponents.hpp"
#include "localization/LocalizedTextKey.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/render/RenderPass.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/sdl/SdlRenderer.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaling.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiComponentTypes.hpp"
#include "platform/ui/UiModule.hpp"
#include "support/FrameGrab.hpp"
#include "support/ScreenLayout.hpp"

namespace dw::test {
namespace {

/// Pixels of strong red within a reference-layout rectangle (centre and size).
int RedPixels(const FrameGrab& grab, Vector2 centre, Vector2 extent) {
  int n = 0;
  // Samples one point per reference unit, not per screen pixel: a rectangle of 1180 by 130 gives
  // 153,400 samples at either screen size.
  for (float y = centre.y - extent.y / 2; y < centre.y + extent.y / 2; y += 1.0f)
    for (float x = centre.x - extent.x / 2; x < centre.x + extent.x / 2; x += 1.0f) {
      // Strict enough to leave out soft letter edges: halfway between pure red and a cream with
      // green 215, green is about 107 and the sample does not count.
      const Rgba c = grab.AtReference(x, y);
      n += (c.r > 200 && c.g < 70 && c.b < 70) ? 1 : 0;
    }
  return n;
}

/// A level's interface canvas at the reference layout over a white backdrop, drawn by the software renderer at
/// the given screen size.
struct DrawnPopUps : PopUpWorld {
  explicit DrawnPopUps(PixelSize screen)
      : renderer(SdlRenderer::ForSurface(screen)), render(*renderer), ui(render, nullptr) {
    ui::RegisterUiComponentTypes();
    RegisterLocalizationComponents();
    world.engine().AddModule(render);
    render.AddPass(grab);
    GameObject& root = world.scene().CreateObject("Interface");
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::Canvas>();
    auto& scaler = root.AddComponent<ui::CanvasScaling>();
    scaler.referenceResolution = {1920.0f, 1080.0f};
    // Zero makes the width alone set the scale: 1280 / 1920 is two thirds, the same ratio the
    // pixel test works out for itself.
    scaler.matchWidthOrHeight = 0.0f;
    GameObject& backdrop = world.scene().CreateObject("Backdrop", &root.transform());
    auto& area = backdrop.AddComponent<ui::RectTransform>();
    // Anchors in opposite corners with no extra size stretch the backdrop over the whole canvas at
    // any screen size.
    area.SetAnchorMin({0.0f, 0.0f});
    area.SetAnchorMax({1.0f, 1.0f});
    area.SetSizeDelta({0.0f, 0.0f});
    backdrop.AddComponent<ui::Image>().raycastTarget = false;
    canvas = &root;
  }
  ~DrawnPopUps() {
    // Runs while the members still exist: the engine belongs to the base class and outlives the
    // render module, so it must let go of the module here.
    world.scene().DestroyAll();
    world.engine().RemoveModule(render);
  }
  void Show(const std::string& name) {
    // A failed assertion leaves only Show, not the test that called it, so a caller that
    // dereferences shown has to check it again.
    shown = Instantiate(Resources::Load<Prefab>("prefabs/ui/" + name), &canvas->transform());
    ASSERT_NE(shown, nullptr);
    world.Step(3);
    // For a look at the screen: DASHWELL_SCREENSHOT_DIR=/some/folder.
    if (const char* shots = std::getenv("DASHWELL_SCREENSHOT_DIR"))
      SavePng(std::string(shots) + "/" + name + "-" + std::to_string(grab.size.width) + ".png", grab.rgba, grab.size);
  }

  Resources resources{DASHWELL_TEST_DATA_DIR};
  LocalizationTable table{LocalizedTextKeyNames()};
  // Members are built in this order, whatever the constructor's list says: render refers to
  // *renderer and ui refers to render, so neither may move above what it uses.
  std::unique_ptr<SdlRenderer> renderer;
  RenderModule render;
  ui::UiModule ui;
  FrameGrab grab;
  GameObject* canvas = nullptr;
  GameObject* shown = nullptr;
};

TEST(PopUpScreenshotTest, TheTutorialsFillTheSameShareOfA720pAndA1080pScreenWithTheirRedWordsAndButtons) {
  for (const PixelSize screen : {PixelSize{1280, 720}, PixelSize{1920, 1080}}) {
    SCOPED_TRACE(screen.width);
    {
      DrawnPopUps w(screen);
      w.Show("PopUpTutoCoinsCity");
      // A point near the screen's corner, outside the panel. The backdrop there is white, so a red
      // value below 110 shows that the shade lies over it.
      const Rgba shade = w.grab.AtReference(40, 40);
      EXPECT_LT(shade.r, 110) << "the run behind is dimmed";
      const Rgba panel = w.grab.AtReference(960, 560);
      EXPECT_GT(panel.r, 230) << "the cream panel covers the middle";
      EXPECT_GT(panel.g, 215);
      const Rgba go = w.grab.AtReference(760, 200);
      // Compares channels instead of asking for a bright green, since white, grey or cream could
      // pass a plain minimum.
      EXPECT_GT(go.g, go.r + 40) << "the green button sits at the panel's foot";
      EXPECT_GT(go.g, go.b + 40);
    }
    {
      DrawnPopUps w(screen);
      w.Show("PopUpTutoCollectiblesCity");
      const float scale = static_cast<float>(screen.width) / 1920.0f;
      // The minimum follows the screen's area: 300 at 1920 wide, and 300 * 2/3 * 2/3, cut to 133,
      // at 1280.
      EXPECT_GT(RedPixels(w.grab, {960, 810}, {1180, 130}), static_cast<int>(300 * scale * scale))
          << "the bracketed words of the first line are red";
      EXPECT_GT(RedPixels(w.grab, {1020, 566}, {1000, 96}), static_cast<int>(300 * scale * scale));
      EXPECT_EQ(RedPixels(w.grab, {960, 410}, {1200, 150}), 0) << "the captions have no red";
    }
  }
}

// The pop-ups' buttons keep their labels near their size in every language.
TEST(PopUpScreenshotTest, EveryButtonLabelKeepsItsSizeInEveryLanguage) {
  for (const PixelSize screen : {PixelSize{1280, 720}, PixelSize{1920, 1080}})
    for (AvailableLanguage language :
         {AvailableLanguage::French, AvailableLanguage::English, AvailableLanguage::German, AvailableLanguage::Italian})
      for (const char* popUp :
           {"PopUp", "PopUpEndlessLock", "PopUpEndlessUnLock", "PopUpTutoCoinsCity", "PopUpTutoCollectiblesCity"}) {
        SCOPED_TRACE(std::string(popUp) + " in " + screen_layout::LanguageCode(language) + " at " +
                     std::to_string(screen.width));
        DrawnPopUps w(screen);
        // Set before Show, so the pop-up is laid out in this language from its first frame.
        w.table.ChangeLanguage(language);
        w.Show(popUp);
        ASSERT_NE(w.shown, nullptr);
        // Adds one failure per fault and carries on, so a single run lists the faults of every
        // language, pop-up and size.
        for (const std::string& fault : screen_layout::ShrunkButtonLabels(*w.shown, 0.8f)) ADD_FAILURE() << fault;
      }
}

}  // namespace
}  // namespace dw::test
