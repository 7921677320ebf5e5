#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RenderWorld.hpp"
#include "platform/render/PoseInterpolator.hpp"
#include "platform/render/null/NullRenderer.hpp"

namespace dw::test {
namespace {

/// Draws one named object half a unit lower and turned, as an interpolating physics layer would.
class LowerOne final : public PoseInterpolator {
 public:
  explicit LowerOne(const Transform* target) : target_(target) {}
  bool DrawnPose(const Transform& transform, Vector3& position, float& rotation) override {
    if (&transform != target_) return false;
    position = transform.position() - Vector3{0.0f, 0.5f, 0.0f};
    rotation = 30.0f;
    return true;
  }

 private:
  const Transform* target_;
};

class SpriteBatchTest : public ::testing::Test {
 protected:
  SpriteBatchTest() : renderer({1280, 720}), module(renderer) {
    world.engine().AddModule(module);
    GameObject& eye = world.scene().CreateObject("Main Camera");
    camera = &eye.AddComponent<Camera>();
  }
  ~SpriteBatchTest() override { world.engine().RemoveModule(module); }

  SpriteRenderer& Add(const char* name, Vector3 position) {
    GameObject& object = world.scene().CreateObject(name);
    object.transform().SetPosition(position);
    return object.AddComponent<SpriteRenderer>(sprite);
  }

  TestWorld world;
  NullRenderer renderer;
  RenderModule module;
  Camera* camera = nullptr;
  std::shared_ptr<const Sprite> sprite = Sprite::Load(RenderFixture("white.svg"));  // 1 x 1 unit
};

TEST_F(SpriteBatchTest, DrawsOnlyEnabledSpritesOnActiveObjectsInTheCamerasView) {
  SpriteRenderer& shown = Add("Shown", {0, 0});
  Add("Far right", {20.0f, 0.0f});
  Add("Edge", {9.3f, 0.0f});  // half inside a view 17.8 units wide
  SpriteRenderer& hidden = Add("Hidden", {1, 0});
  hidden.SetEnabled(false);
  SpriteRenderer& inactive = Add("Inactive", {2, 0});
  inactive.gameObject().SetActive(false);
  SpriteRenderer& invisible = Add("Invisible", {3, 0});
  invisible.color.a = 0.0f;
  world.Step();
  EXPECT_EQ(module.spritesDrawn(), 2);
  EXPECT_EQ(renderer.drawCount(), 2);

  // A copy made by Instantiate draws on its own, and leaves when destroyed.
  GameObject& copy = Instantiate(shown.gameObject());
  world.Step();
  EXPECT_EQ(module.spritesDrawn(), 3);
  Destroy(copy);
  Destroy(shown.gameObject());
  world.Step();
  world.Step();
  EXPECT_EQ(module.spritesDrawn(), 1);
}

TEST_F(SpriteBatchTest, AnInterpolatedBodyIsDrawnWhereThePhysicsLayerSays) {
  SpriteRenderer& body = Add("Body", {1.0f, 1.0f});
  LowerOne interpolator(&body.transform());
  module.SetPoseInterpolator(&interpolator);
  world.Step();
  const TextureDraw& draw = renderer.lastDraw();
  // 72 pixels per unit: the centre at (1, 0.5) is pixel (712, 324); a 72-pixel square around it, turned 30
  // degrees anticlockwise (clockwise -30 on screen).
  EXPECT_NEAR(draw.destination.x, 712.0f - 36.0f, 0.01f);
  EXPECT_NEAR(draw.destination.y, 324.0f - 36.0f, 0.01f);
  EXPECT_NEAR(draw.destination.w, 72.0f, 0.01f);
  EXPECT_FLOAT_EQ(draw.angle, -30.0f);
  module.SetPoseInterpolator(nullptr);
}

TEST_F(SpriteBatchTest, APictureIsRasterisedAgainOnlyWhenItsDrawnSizeChangesEnoughOrSettles) {
  SpriteRenderer& runner = Add("Runner", {0, 0});
  world.Step();
  const int64_t first = module.textures().rasterCount();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(renderer.TextureSize(renderer.lastDraw().texture), (PixelSize{72, 72}));

  // A zoom that keeps changing a little at a time reuses the texture, drawn scaled.
  for (int i = 1; i <= 5; ++i) {
    camera->orthographicSize = 5.0f + 0.05f * static_cast<float>(i);
    world.Step();
  }
  EXPECT_EQ(module.textures().rasterCount(), first);
  EXPECT_LT(renderer.lastDraw().destination.w, 72.0f);

  // Once the zoom rests, the picture is rasterised at its new size.
  world.Step(30);
  EXPECT_EQ(module.textures().rasterCount(), first + 1);
  EXPECT_EQ(renderer.TextureSize(renderer.lastDraw().texture).width, 69);

  // A big jump (the object doubles in size) rasterises at once; back to the old size finds the cached texture.
  runner.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  world.Step();
  EXPECT_EQ(module.textures().rasterCount(), first + 2);
  runner.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  world.Step();
  EXPECT_EQ(module.textures().rasterCount(), first + 2);
}

TEST_F(SpriteBatchTest, ACopyContinuingAnotherIsDrawnAtItsRasterSizeFromWhereThatOneEnds) {
  // A background layer and its clone one width along; the camera then zooms out to 65.45 pixels a unit, where the
  // 72-pixel raster stays until the zoom settles.
  SpriteRenderer& layer = Add("Layer", {0.3f, 0.0f});
  SpriteRenderer& copy = Add("Copy", {1.3f, 0.0f});
  layer.DrawAtRasterSize();
  copy.DrawAtRasterSize(&layer);
  world.Step();
  camera->orthographicSize = 5.5f;
  for (const float moved : {0.0f, 0.013f, 0.5071f}) {
    SCOPED_TRACE("moved " + std::to_string(moved));
    layer.transform().SetPosition({0.3f - moved, 0.0f, 0.0f});
    copy.transform().SetPosition({1.3f - moved, 0.0f, 0.0f});
    world.Step();
    const TextureDraw& draw = renderer.lastDraw();  // the copy, enabled after the layer
    EXPECT_EQ(renderer.TextureSize(draw.texture), (PixelSize{72, 72}));
    EXPECT_FLOAT_EQ(draw.destination.w, 72.0f);  // unscaled
    EXPECT_FLOAT_EQ(draw.destination.h, 72.0f);
    // The layer is drawn unscaled on whole pixels, its pivot (the middle) where its pose puts it.
    const float layerLeft = std::floor(640.0f + (0.3f - moved) * 720.0f / 11.0f - 36.0f + 0.5f);
    EXPECT_FLOAT_EQ(draw.destination.x, layerLeft + 72.0f);
  }
}

}  // namespace
}  // namespace dw::test
