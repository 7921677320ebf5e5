/*
 * Casts a ray down in each Update until it hits terrain, then leaves the object to a FollowTarget.
 * Both classes share TryToStick and _stuck, which nothing here clears, so the yOffset drawn in
 * OnEnable counts only until the first hit.
 */
#include "StickToHill.hpp"

#include "characters/slopes/TerrainRay.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/framework/FollowTarget.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

void StickToHill::Update() {
  if (!_stuck) TryToStick(0.0f, true);
}

bool StickToHill::TryToStick(float lift, bool tilt) {
  Transform& t = transform();
  const Vector3 at = t.position();
  _detectGroundRaycastOrigin = {at.x, terrain::kRayTop};
  const RayHit hit = terrain::CastDown(at.x, RaycastLength);
  if (!hit) return false;
  _groundPosition = hit.point;
  if (tilt) {
    _belowSlopeAngle = terrain::SignedSlopeAngle(terrain::UpOf(t), hit.normal);
    t.SetRotation(_belowSlopeAngle);
  }
  const Vector3 placed{at.x, hit.point.y + lift, at.z};
  t.SetPosition(placed);
  FollowTarget* follower = follow.Get();
  // An existing follower is reused, and one is added only when the object has none.
  if (!follower) follower = GetComponent<FollowTarget>();
  if (!follower) follower = &gameObject().AddComponent<FollowTarget>();
  follow = Ref<FollowTarget>(follower);
  GameObject& piece = hit.collider->gameObject();
  follower->target = Ref<GameObject>(piece);
  // Measured from the piece's own position: an object placed at y 12 on a piece at y 10 gets a y
  // offset of 2.
  follower->offset = placed - piece.transform().position();
  _stuck = true;
  return true;
}

void DWStickToHill::OnEnable() { yOffset = Engine::Get().random().Range(minMaxOffset.x, minMaxOffset.y); }

void DWStickToHill::Update() {
  if (!_stuck) TryToStick(yOffset, rotate);
}

}  // namespace dw
