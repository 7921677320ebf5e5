/*
 * Keeps a stack of loose physics bodies swaying above a moving base. After each physics step the
 * handler eases towards its base, advances the sway phase, pins the bottom hat to itself and then
 * places the others from the bottom up, each from the position of the one beneath. The order of
 * the list is therefore the order of the stack, and a dead reference in it ends the pass there.
 */
#include "HatsHandler.hpp"

#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/Time.hpp"

namespace dw {

using math::Clamp;
using math::Clamp01;
using math::kDeg2Rad;
using math::Lerp;

namespace {
// Eases an angle towards another the short way round, degrees.
float LerpAngle(float from, float to, float t) {
  // The remainder lies within one turn and the two corrections bring it to -180..180: from 350 to
  // 10 gives -340, then 20, so the hat turns 20 degrees forward. The sum is not wrapped and may
  // pass 360.
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return from + delta * Clamp01(t);
}
}  // namespace

void HatsHandler::OnEnable() {
  for (const Ref<Rigidbody2D>& hat : hats)
    if (Rigidbody2D* body = hat.Get()) body->transform().SetParent(nullptr, true);
  if (!hats.empty())
    if (Rigidbody2D* bottom = hats.front().Get()) MakeFooting(*bottom);
  StartRoutine("AfterEachStep", AfterEachStep());
}

void HatsHandler::OnDestroy() {
  // The hats have no parent, so destroying the runner's object would not take them with it.
  for (const Ref<Rigidbody2D>& hat : hats)
    if (Rigidbody2D* body = hat.Get()) Destroy(body->gameObject());
  hats.clear();
}

void HatsHandler::MakeFooting(Rigidbody2D& bottom) {
  // The footing is moved by the tower, not by gravity.
  bottom.SetBodyType(BodyKind::Kinematic);
}

bool HatsHandler::AddHat() {
  if (static_cast<int>(hats.size()) >= maxHats || !hatTemplate) return false;
  Vector3 at = transform().position();
  if (!hats.empty())
    if (const Rigidbody2D* top = hats.back().Get()) at = Vector3(top->position()) + Vector3{0, minDitanceBetweenHats};
  GameObject* hat = Instantiate(hatTemplate, nullptr);
  if (!hat) return false;
  Rigidbody2D* body = hat->GetComponent<Rigidbody2D>();
  if (!body) {
    Destroy(*hat);
    return false;
  }
  hat->transform().SetPosition({at.x, at.y, transform().position().z});
  body->SetPosition(at.xy());
  // Tested before the hat joins the list, so that the first hat of an empty tower becomes the
  // footing.
  if (hats.empty()) MakeFooting(*body);
  hats.emplace_back(body);
  return true;
}

Routine HatsHandler::AfterEachStep() {
  while (true) {
    co_await WaitPhysicsStep{};
    Step(Time::StepDeltaTime());
  }
}

void HatsHandler::Step(float dt) {
  if (followBaseHat)
    if (const GameObject* base = baseHat.Get())
      transform().SetPosition(Lerp(transform().position(), base->transform().position(), stretchSpeed * dt));
  currentCosAngle += angleCosSpeed * dt;
  angle = std::cos(currentCosAngle * kDeg2Rad) * maxAngle;
  if (hats.empty()) return;
  Rigidbody2D* bottom = hats.front().Get();
  if (!bottom) return;
  // The bottom hat is the tower's footing: it sits where the handler is once the runner has moved.
  bottom->SetPosition(transform().position().xy());
  bottom->SetVelocity({});
  for (std::size_t k = 1; k < hats.size(); ++k) {
    Rigidbody2D* below = hats[k - 1].Get();
    Rigidbody2D* hat = hats[k].Get();
    if (!below || !hat) return;
    StepHat(k, *below, *hat, bottom->position(), dt);
  }
}

void HatsHandler::StepHat(std::size_t k, Rigidbody2D& below, Rigidbody2D& hat, Vector2 bottom, float dt) {
  const float count = static_cast<float>(hats.size());
  const float wave = std::cos((static_cast<float>(k) * 60.0f + currentCosAngle) * kDeg2Rad);
  // The lean grows with height: with 4 hats and an angle of 8, hats 1 to 3 lean 2, 4 and 6
  // degrees.
  const float a = angle * static_cast<float>(k) / count;
  const Vector2 p = below.position();
  const float up = (a + 90.0f) * kDeg2Rad;
  const Vector2 target = p + Vector2(std::cos(up), std::sin(up)) * minDitanceBetweenHats;
  Vector2 h = hat.position();
  const float d = (h - bottom).Magnitude();
  // A hat sitting on the bottom one snaps to its place.
  const float f = d > 1e-4f ? minDitanceBetweenHats / d : 1.0f;
  float vy = hat.velocity().y;
  float tilt = hat.rotation();
  Transform& t = hat.transform();
  if (target.y > h.y) {
    // Hanging below its place: pulled up, never more than stretchDistance below it, stretched as it hangs.
    const float y = Clamp(Lerp(h.y, target.y, f), target.y - stretchDistance, target.y);
    // 1 at the lower limit, 0 in place: with a stretchDistance of 0.1, a hat 0.05 below its place
    // is half stretched. The test avoids a division by zero.
    const float stretch = stretchDistance > 0.0f ? (target.y - y) / stretchDistance : 0.0f;
    const Vector3 s = Lerp(Vector3{1, 1, 1}, Vector3{stretchScale.x, stretchScale.y, 1}, stretch);
    t.SetLocalScale(s);
    tilt = LerpAngle(tilt, a, angleLerpSpeed * dt);
    vy *= 0.1f;
    h.y = y;
  } else {
    t.SetLocalScale({1, 1, 1});
    // Too high or just in place: the height and vertical speed stay the body's own, and each hat
    // rocks 60 degrees of phase ahead of the one below.
    tilt = LerpAngle(tilt, wave * maxAngle * 2.0f, angleLerpSpeed * dt);
  }
  h.x = Lerp(h.x, target.x, f);
  hat.SetVelocity({0.0f, vy, 0.0f});
  hat.SetPosition(h);
  hat.SetRotation(tilt);
}

}  // namespace dw
