// Parent and child poses, re-parenting and finding children.
#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

// Compares with a small tolerance, since turning by an angle leaves rounding errors in the
// coordinates.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Scale is applied first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns
// by 90 degrees to (0, 2, 0) and moves to (10, 2, 0).
TEST(Transform, WorldPoseComposesTranslationRotationAndScale) {
  TestWorld world;
  GameObject& parent = world.scene().CreateObject("P");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalRotation(90);
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& child = world.scene().CreateObject("C", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  ExpectNear(child.transform().position(), {10, 2, 0});
  EXPECT_FLOAT_EQ(child.transform().rotation(), 90);
  ExpectNear(child.transform().worldScale(), {2, 2, 1});

  // The same path backwards: (10, 4, 0) less the parent's position is (0, 4, 0), turned back it is
  // (4, 0, 0), and halved (2, 0, 0).
  child.transform().SetPosition({10, 4, 0});
  ExpectNear(child.transform().localPosition(), {2, 0, 0});
  ExpectNear(parent.transform().WorldToLocal({10, 4, 0}), {2, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
  TestWorld world;
  GameObject& a = world.scene().CreateObject("A");
  a.transform().SetPosition({5, 5, 0});
  GameObject& b = world.scene().CreateObject("B");
  b.transform().SetPosition({1, 1, 0});
  b.transform().SetParent(&a.transform());
  ExpectNear(b.transform().position(), {1, 1, 0});
  // Staying at (1, 1, 0) under a parent at (5, 5, 0) takes a local position of (-4, -4, 0).
  ExpectNear(b.transform().localPosition(), {-4, -4, 0});
  // With false the local numbers are kept instead, so without a parent they become the world
  // position and the object jumps.
  b.transform().SetParent(nullptr, false);
  ExpectNear(b.transform().position(), {-4, -4, 0});
  EXPECT_EQ(world.scene().roots().size(), 2u);
}

TEST(Transform, FindsChildrenByNameAndPathAndOrdersSiblings) {
  TestWorld world;
  GameObject& root = world.scene().CreateObject("Root");
  GameObject& a = world.scene().CreateObject("A", &root.transform());
  world.scene().CreateObject("B", &root.transform());
  GameObject& deep = world.scene().CreateObject("Deep", &a.transform());
  EXPECT_EQ(root.transform().Find("A/Deep"), &deep.transform());
  EXPECT_EQ(root.transform().Find("Deep"), nullptr) << "a plain name looks among direct children";
  EXPECT_EQ(world.scene().Find("Root/A/Deep"), &deep);
  a.transform().MakeLastSibling();
  // The order was A, B; moving A to the end gives B, A, so A now has index 1.
  EXPECT_EQ(a.transform().GetSiblingIndex(), 1u);
  EXPECT_EQ(root.transform().GetChild(0)->gameObject().name, "B");
}

TEST(Transform, ParentingUnderAnInactiveObjectDeactivatesTheChild) {
  TestWorld world;
  GameObject& off = world.scene().CreateObject("Off");
  off.SetActive(false);
  GameObject& child = world.scene().CreateObject("Child");
  EXPECT_TRUE(child.activeInTree());
  child.transform().SetParent(&off.transform());
  EXPECT_FALSE(child.activeInTree());
  // The child's own flag stays set; only the state that also counts its parents turns false.
  EXPECT_TRUE(child.activeFlag());
}

}  // namespace
}  // namespace dw::test
