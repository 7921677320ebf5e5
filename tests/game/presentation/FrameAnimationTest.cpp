/*
 * Runs a UI image animation and a scene sprite animation over the same four pictures and checks
 * which picture shows at a given moment. AnimationWorld creates both objects asleep, so a test can
 * change the pictures or the clock before Wake() starts them. Pictures are told apart by their
 * file names. The animation's index counts the pictures shown so far and does not wrap, so the one
 * on display is index - 1 modulo 4.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Resources.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"
#include "presentation/FauxFixeAnimation.hpp"
#include "presentation/FauxFixeSpriteAnimation.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

/// The file a picture was read from, without its folder and extension ("coin" for data/ui/coin.svg).
std::string FileOf(const std::shared_ptr<const Sprite>& sprite) {
  // An empty name stands for no picture.
  if (!sprite) return "";
  std::string path = sprite->name();
  // Without a slash, rfind gives npos and adding 1 wraps it to 0, so the whole path is kept. A
  // name without a dot is likewise kept whole by the next line.
  path = path.substr(path.rfind('/') + 1);
  return path.substr(0, path.rfind('.'));
}

const std::vector<SpriteRef> kFourFrames = {SpriteRef("ui/coin"), SpriteRef("ui/lock"), SpriteRef("ui/panel"),
                                            SpriteRef("ui/header")};

/// A UI image and a scene sprite, each with its frame animation over the same four pictures.
struct AnimationWorld {
  AnimationWorld() {
    GameObject& badge = world.scene().CreateDormantObject("Badge");
    image = &badge.AddComponent<ui::Image>();
    imageAnimation = &badge.AddComponent<FauxFixeAnimation>();
    imageAnimation->image = Ref<ui::Image>(*image);
    imageAnimation->sprites = kFourFrames;

    GameObject& flag = world.scene().CreateDormantObject("Flag");
    sprite = &flag.AddComponent<SpriteRenderer>();
    spriteAnimation = &flag.AddComponent<FauxFixeSpriteAnimation>();
    spriteAnimation->spriteRender = Ref<SpriteRenderer>(*sprite);
    spriteAnimation->sprites = kFourFrames;
  }
  ~AnimationWorld() { world.scene().DestroyAll(); }

  // Wakes both with no step in between, so the two animations start at the same moment and can be
  // compared frame by frame.
  void Wake() {
    world.scene().Wake(image->gameObject());
    world.scene().Wake(sprite->gameObject());
  }
  [[nodiscard]] std::string ImageFrame() const { return FileOf(image->sprite); }
  [[nodiscard]] std::string SpriteFrame() const { return FileOf(sprite->sprite()); }

  // Declared before world, so it exists before the objects that use its pictures and is destroyed
  // after them.
  Resources resources{DASHWELL_TEST_DATA_DIR};
  TestWorld world;
  ui::Image* image = nullptr;
  FauxFixeAnimation* imageAnimation = nullptr;
  SpriteRenderer* sprite = nullptr;
  FauxFixeSpriteAnimation* spriteAnimation = nullptr;
};

TEST(FrameAnimationTest, FourPicturesShowInOrderEveryTenthOfASecondAndLoop) {
  AnimationWorld w;
  w.Wake();
  // Six entries for four pictures, so the loop back to the first is checked too.
  const std::vector<std::string> expected = {"coin", "lock", "panel", "header", "coin", "lock"};
  for (const std::string& frame : expected) {
    EXPECT_EQ(w.ImageFrame(), frame);
    EXPECT_EQ(w.SpriteFrame(), frame);
    w.world.StepSeconds(0.05);
    EXPECT_EQ(w.ImageFrame(), frame) << "a frame lasts its whole tenth of a second";
    w.world.StepSeconds(0.05);
  }
}

TEST(FrameAnimationTest, FramesKeepTheirRealTimePaceWhileTheGameIsPausedOrSpedUp) {
  for (const float timeScale : {0.0f, 2.5f}) {
    SCOPED_TRACE(timeScale);
    AnimationWorld w;
    w.world.clock().timeScale = timeScale;
    w.Wake();
    // In real time coin shows at 0, lock at 0.1, panel at 0.2 and header at 0.3 seconds. On game
    // time, a scale of 0 would leave coin showing.
    w.world.StepSeconds(0.3);
    EXPECT_EQ(w.ImageFrame(), "header");
    EXPECT_EQ(w.SpriteFrame(), "header");
  }
}

TEST(FrameAnimationTest, AnAnimationSwitchedOffAndOnGoesOnWithItsNextFrame) {
  AnimationWorld w;
  w.Wake();
  w.world.StepSeconds(0.1);  // lock shows
  w.image->gameObject().SetActive(false);
  // The image is stopped through its object and the sprite through its component, so both ways of
  // stopping are covered.
  w.spriteAnimation->SetEnabled(false);
  w.world.StepSeconds(1.0);
  EXPECT_EQ(w.SpriteFrame(), "lock");
  w.image->gameObject().SetActive(true);
  w.spriteAnimation->SetEnabled(true);
  // Checked without a step: switching on shows the next picture at once instead of first waiting
  // out a tenth of a second.
  EXPECT_EQ(w.ImageFrame(), "panel");
  EXPECT_EQ(w.SpriteFrame(), "panel");
  // Enabling it again does not start a second animation beside the first.
  w.spriteAnimation->SetEnabled(false);
  w.spriteAnimation->SetEnabled(true);
  EXPECT_EQ(w.SpriteFrame(), "header");
  w.world.StepSeconds(0.1);
  EXPECT_EQ(w.SpriteFrame(), "coin");
  // Coin, lock, panel, header and coin again make five. A second animation running alongside would
  // have pushed the count further.
  EXPECT_EQ(w.spriteAnimation->index, 5);
}

TEST(FrameAnimationTest, AnAnimationWithoutPicturesShowsNothingAndACopyAnimatesOnItsOwn) {
  AnimationWorld w;
  w.imageAnimation->sprites.clear();
  w.Wake();
  w.world.StepSeconds(0.5);
  EXPECT_EQ(w.image->sprite, nullptr);
  EXPECT_EQ(w.imageAnimation->index, 0);

  // Moves half a frame past the last change, so the copy is made between two changes and not right
  // on one.
  w.world.StepSeconds(0.05);
  GameObject& copy = Instantiate(w.sprite->gameObject());
  auto* copied = copy.GetComponent<FauxFixeSpriteAnimation>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(FileOf(copy.GetComponent<SpriteRenderer>()->sprite()),
            FileOf(kFourFrames[static_cast<std::size_t>((copied->index - 1) % 4)].Get()));
  // The copy's start must not stop the original's animation.
  const int before = w.spriteAnimation->index;
  w.world.StepSeconds(0.1);
  // Exactly one more: no change would mean the copy stopped the original, and two would mean it
  // was running twice.
  EXPECT_EQ(w.spriteAnimation->index, before + 1);
}

}  // namespace
}  // namespace dw::test
