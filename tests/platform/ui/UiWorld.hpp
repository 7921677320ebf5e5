#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/input/Keys.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/render/RenderPass.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/sdl/SdlRenderer.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasScaling.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiModule.hpp"
#include "support/FrameGrab.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {

inline std::string UiFixture(const std::string& name) {
  return std::string(DASHWELL_TEST_FIXTURES_DIR) + "/ui/" + name;
}

/// A headless world with the software renderer on a surface, the input and UI modules, and one root canvas at one
/// canvas unit per pixel: canvas point (x, y) from the centre is screen point (w/2 + x, h/2 + y).
class UiWorld {
 public:
  explicit UiWorld(PixelSize size = {640, 360})
      : renderer_(SdlRenderer::ForSurface(size)),
        render_(std::make_unique<RenderModule>(*renderer_)),
        input_(std::make_unique<InputModule>()),
        ui_(std::make_unique<ui::UiModule>(*render_, input_.get())) {
    world_.engine().AddModule(*input_);
    world_.engine().AddModule(*render_);
    render_->AddPass(grab);
    GameObject& root = world_.scene().CreateObject("Canvas");
    root.AddComponent<ui::RectTransform>();
    canvas = &root.AddComponent<ui::Canvas>();
  }
  ~UiWorld() {
    world_.scene().DestroyAll();
    world_.engine().RemoveModule(*render_);
    world_.engine().RemoveModule(*input_);
  }

  /// A child of `parent` (the canvas by default) with a rectangle of `size` centred at `position`.
  GameObject& Element(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr) {
    GameObject& o = world_.scene().CreateObject(name, &(parent ? *parent : canvas->gameObject()).transform());
    auto& rt = o.AddComponent<ui::RectTransform>();
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return o;
  }

  /// The screen point of a canvas point.
  [[nodiscard]] Vector2 Screen(Vector2 canvasPoint) const {
    return {static_cast<float>(renderer_->OutputSize().width) * 0.5f + canvasPoint.x,
            static_cast<float>(renderer_->OutputSize().height) * 0.5f + canvasPoint.y};
  }

  void Step(int frames = 1) { world_.Step(frames); }
  /// Presses the left mouse button at a canvas point, steps a frame, releases it and steps again.
  void Click(Vector2 canvasPoint) {
    Press(canvasPoint);
    Release(canvasPoint);
  }
  void Press(Vector2 canvasPoint) {
    input_->PointerMoved(0, Screen(canvasPoint));
    input_->PointerButton(0, 0, true, Screen(canvasPoint));
    Step();
  }
  void MoveTo(Vector2 canvasPoint) {
    input_->PointerMoved(0, Screen(canvasPoint));
    Step();
  }
  void Release(Vector2 canvasPoint) {
    input_->PointerButton(0, 0, false, Screen(canvasPoint));
    Step();
  }
  /// Presses and releases a key over two frames.
  void Tap(int scancode) {
    input_->KeyEvent(scancode, true);
    Step();
    input_->KeyEvent(scancode, false);
    Step();
  }
  void Type(const std::string& utf8) {
    input_->TextEntered(utf8);
    Step();
  }
  bool SavePng(const std::string& path) { return dw::SavePng(path, grab.rgba, grab.size); }

  TestWorld& world() { return world_; }
  Scene& scene() { return world_.scene(); }
  InputModule& input() { return *input_; }
  RenderModule& render() { return *render_; }
  ui::UiModule& ui() { return *ui_; }

  ui::Canvas* canvas = nullptr;
  FrameGrab grab;

 private:
  TestWorld world_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<RenderModule> render_;
  std::unique_ptr<InputModule> input_;
  std::unique_ptr<ui::UiModule> ui_;
};

}  // namespace dw::test
