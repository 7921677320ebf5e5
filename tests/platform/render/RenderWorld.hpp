/*
 * Sets up a small scene that tests can fill with sprites, step and read back pixel by pixel
 * without a window. The constructor joins a software renderer, a render module and a main camera
 * to a TestWorld. A test then calls AddSprite, steps world() and reads colours through grab, which
 * runs as a pass of the module.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Camera.hpp"
#include "platform/render/RenderModule.hpp"
#include "platform/render/RenderPass.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/sdl/SdlRenderer.hpp"
#include "support/FrameGrab.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {

inline std::string RenderFixture(const std::string& name) {
  return std::string(DASHWELL_TEST_FIXTURES_DIR) + "/render/" + name;
}

struct Rgb {
  int r, g, b;
};

/// A headless world drawn by the software renderer on a surface, with a main camera at the origin.
class RenderWorld {
 public:
  // The orthographic size is half the view's height in world units: the defaults show 10 units
  // over 200 pixels, or 20 pixels per unit.
  explicit RenderWorld(PixelSize size = {400, 200}, float orthographicSize = 5.0f)
      : renderer_(SdlRenderer::ForSurface(size)), module_(std::make_unique<RenderModule>(*renderer_)) {
    world_.engine().AddModule(*module_);
    module_->AddPass(grab);
    GameObject& eye = world_.scene().CreateObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0, 0, -10});
    camera = &eye.AddComponent<Camera>();
    camera->orthographicSize = orthographicSize;
    camera->backgroundColor = Color::Black();
  }
  // The engine must let go of the module while both still exist; afterwards members are destroyed
  // in reverse order, module_ before the renderer_ it refers to.
  ~RenderWorld() { world_.engine().RemoveModule(*module_); }

  SpriteRenderer& AddSprite(const std::string& name, std::shared_ptr<const Sprite> sprite, Vector3 position,
                            const char* layer = "Default", int order = 0, Color color = Color::White()) {
    GameObject& object = world_.scene().CreateObject(name);
    object.transform().SetPosition(position);
    auto& sr = object.AddComponent<SpriteRenderer>(std::move(sprite));
    sr.SetSortingLayerName(layer);
    sr.sortingOrder = order;
    sr.color = color;
    return sr;
  }

  TestWorld& world() { return world_; }
  RenderModule& module() { return *module_; }
  Camera* camera = nullptr;
  FrameGrab grab;

 private:
  TestWorld world_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<RenderModule> module_;
};

}  // namespace dw::test
