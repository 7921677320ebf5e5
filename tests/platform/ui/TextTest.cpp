#include <gtest/gtest.h>

#include "UiWorld.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace dw::test {
namespace {

TEST(TextSmoke, Draws) {
  UiWorld w;
  GameObject& bg = w.Element("Bg", {0, 0}, {600, 300});
  bg.AddComponent<ui::Image>().color = {0.9f, 0.9f, 0.85f, 1};
  GameObject& label = w.Element("Label", {0, 40}, {560, 200}, &bg);
  auto& text = label.AddComponent<ui::Text>();
  text.text = "Hello <color=red>red</color> world, déjà vu: 5 € — Straße";
  text.fontSize = 36;
  text.alignment = ui::TextAnchor::MiddleCenter;
  w.Step();
  w.SavePng("/tmp/ui_smoke.png");
}

}  // namespace
}  // namespace dw::test
