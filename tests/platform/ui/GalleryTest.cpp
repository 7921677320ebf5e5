#include <gtest/gtest.h>

#include "UiWorld.hpp"
#include "platform/ui/UiGallery.hpp"

namespace dw::test {
namespace {

TEST(GallerySmoke, Renders) {
  for (PixelSize size : {PixelSize{1280, 720}, PixelSize{1920, 1080}}) {
    UiWorld w(size);
    w.canvas->gameObject().SetActive(false);
    ui::BuildUiGallery(w.scene(), DASHWELL_TEST_DATA_DIR);
    w.Step(2);
    w.SavePng("/tmp/gallery_" + std::to_string(size.width) + ".png");
  }
}

}  // namespace
}  // namespace dw::test
