#include "OrvaneJumperController.hpp"

#include "HatsHandler.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/render/Animator.hpp"

namespace dw {

namespace {
int CrowdMask() {
  static const int mask = PhysicsLayers::Mask({"Crowd"});
  return mask;
}
}  // namespace

void OrvaneJumperController::Initialize() {
  DWJumper::Initialize();
  isGroundToCrowd = false;
  groundToCrowd = false;
  hanging_ = false;
  if (!hatsHandler) hatsHandler = Ref<HatsHandler>(GetComponentInChildren<HatsHandler>(true));
  if (const HatsHandler* hats = hatsHandler.Get()) {
    hatsStanding_ = hats->transform().localPosition();
    if (const GameObject* head = hats->baseHat.Get()) headStanding_ = head->transform().localPosition();
  }
}

void OrvaneJumperController::PlaceHats(bool surfing) {
  HatsHandler* hats = hatsHandler.Get();
  if (!hats) return;
  // The handler eases after its base far too slowly to follow a change of pose: both move at once.
  const Vector3 offset = surfing ? hatsWhileSurfing - hatsStanding_ : Vector3{};
  hats->transform().SetLocalPosition(hatsStanding_ + offset);
  if (GameObject* head = hats->baseHat.Get(); head && head->transform().IsChildOf(transform()))
    head->transform().SetLocalPosition(headStanding_ + offset);
}

void OrvaneJumperController::Update() {
  isGroundToCrowd = false;
  DWJumper::Update();
  DistanceToTheCrowd();
  if (isGroundToCrowd) {
    // The frame of a jump still stands on the crowd (the push comes with the next physics step): the jump has
    // left it.
    if (grounded && !groundToCrowd && jumpFrame_ != Time::FrameCount()) EnterCrowndAnimation();
  } else if (groundToCrowd) {
    QuitCrowndAnimation();
  }
}

void OrvaneJumperController::DistanceToTheCrowd() {
  const ColliderBounds bounds = GetPlayableCharacterBounds();
  const Vector3 lo = bounds.min(), hi = bounds.max();
  const Vector2 down{0.0f, -1.0f};
  const RayHit left = Physics2D::Raycast({lo.x, lo.y}, down, groundRayLength, CrowdMask());
  const RayHit right = Physics2D::Raycast({hi.x, lo.y}, down, groundRayLength, CrowdMask());
  if (left) {
    DistanceToTheGround = left.distance;
    groundObject = Ref<GameObject>(left.collider->gameObject());
  } else if (right) {
    // Half over the crowd: the distance stays the ordinary ground test's.
    groundObject = Ref<GameObject>(right.collider->gameObject());
  } else {
    // Off the crowd the ordinary ground test's distance and ground object stand: wiping them here would tell
    // everything that reads them later in the frame that a runner on the festival ground floats.
    return;
  }
  isGroundToCrowd = DetermineIfGroudedConditionsAreMet();
}

void OrvaneJumperController::EnterCrowndAnimation() {
  if (Animator* a = animator()) a->SetTrigger("EnterCrowd");
  groundToCrowd = true;
  PlaceHats(true);
}

void OrvaneJumperController::QuitCrowndAnimation() {
  if (Animator* a = animator()) a->SetTrigger("ExitCrowd");
  groundToCrowd = false;
  PlaceHats(false);
}

void OrvaneJumperController::PerformJump() {
  // No "ExitCrowd": the jump only forgets the crowd, and landing on it again enters it anew.
  if (groundToCrowd) PlaceHats(false);
  groundToCrowd = false;
  jumpFrame_ = Time::FrameCount();
  StartJump(false);
}

void OrvaneJumperController::MainActionStart() {
  if (!gameObject().activeInTree()) return;
  DWJumper::MainActionStart();
}

void OrvaneJumperController::AttachToUmbrella() {
  hanging_ = true;
  if (Animator* a = animator()) a->SetTrigger("EnterBubble");
}

void OrvaneJumperController::ExitUmbrella() {
  hanging_ = false;
  if (Animator* a = animator()) a->SetTrigger("ExitBubble");
  grounded = false;
}

void OrvaneJumperController::CollectHat() {
  if (HatsHandler* hats = hatsHandler.Get()) hats->AddHat();
}

}  // namespace dw
