#pragma once
#include "OrvaneJumperController.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/EventBus.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Animator.hpp"

namespace dw {

/// An umbrella floating over the festival: the festival runner that touches it hangs from it and is carried up
/// and along, the climb flattening into a descent, until the runner jumps off or the umbrella has come its
/// distance and lets go. A jump off it keeps every jump. Recycled with its segment, it is back where it was.
class Umbrella : public Behaviour {
 public:
  DASHWELL_COMPONENT(Umbrella)
  DASHWELL_FIELD_REFS

  /// Drop of the vertical speed each frame while carrying: the climb turns into a descent.
  static constexpr float kSpeedDropPerFrame = 0.025f;

  /// Local velocity while it carries the runner.
  Vector3 speedWithCharacter{0.0f, 1.5f, 0.0f};
  /// Level distance after which it lets go.
  float maxDistance = 3.0f;
  /// How far below the umbrella the runner hangs.
  float characterOffsetY = 2.0f;
  /// Local velocity now.
  Vector3 speed;
  /// Level distance run with the runner.
  float traveledDistance = 0.0f;
  /// The runner it carries.
  Ref<OrvaneJumperController> character;
  bool playerAttach = false;
  /// Its local position when it was made.
  Vector3 startPosition;
  /// Its own animator, found when it is made.
  Ref<Animator> animator;
  /// Played when the runner grabs it.
  AudioClipRef audioClip;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// The grab: a runner tagged "Player" with the festival controller.
  void OnTriggerBegin(Collider2D& other) override;
  /// Carries the runner, after every other update of the frame.
  void LateUpdate() override;
  /// "Jump": lets the runner go.
  void OnGameEvent(const GameEvent& gameEvent);

  template <class V>
  void Fields(V& v) {
    v("speedWithCharacter", speedWithCharacter);
    v("maxDistance", maxDistance);
    v("characterOffsetY", characterOffsetY);
    v("audioClip", audioClip);
  }

 private:
  void Attach(OrvaneJumperController& runner);
  void Detach();
  Ref<BoxCollider2D> box_;
  Subscription gameEvents_;
};

}  // namespace dw
