#pragma once
#include "platform/framework/PickableObject.hpp"
#include "platform/engine/Math.hpp"
#include "platform/framework/PlayableCharacter.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

class ObjectTrail;

/// A pickup of the game: taken once, plays "Collect" and hides a moment later; credits its reward at the
/// contact or, for the pickups that fly to the HUD, when the flight arrives; can be pulled to the player.
class DWPickableObject : public PickableObject {
 public:
  DASHWELL_COMPONENT(DWPickableObject)
  DASHWELL_FIELD_REFS

  /// The first sprite on the object or its children, found when the object wakes.
  Ref<SpriteRenderer> spriteRenderer;
  /// Seconds between the pickup and hiding.
  float hideDelayAfterPickup = 0.5f;
  /// The pull is running or ran since the object was last enabled.
  bool asStartRoutine = false;
  /// Speed of the pull, in units per second.
  float smoothFactor = 10.5f;
  /// The local position when the pull started; (0, 0, 0) when the object was never pulled.
  Vector3 initialPosition;
  /// The object's own animator when none is set.
  Ref<Animator> animator;
  /// Set at the first contact.
  bool wasCollected = false;
  /// The character of the last contact.
  Ref<PlayableCharacter> character;

  /// Finds the sprite and the animator.
  void Awake() override;
  /// Back where the pull found it, ready to be pulled again.
  void OnEnable() override;
  /// The pickup: effect, sound, reward (now or later), "Collect", and the delayed "Hide".
  void TriggerEnter(GameObject& collidingObject) override;
  /// Runs TriggerEnter as if the character's own object touched the pickup.
  void ForcePickUpBy(PlayableCharacter& by);
  /// Starts the pull towards the player (the magnet).
  void StartGetCloserToThePlayer();
  /// Deactivates the object; it stays in its segment.
  virtual void Hide();
  /// True: the reward is credited at the contact.
  [[nodiscard]] virtual bool ShouldPickObjectImmediately() const { return true; }

  template <class V>
  void Fields(V& v) {
    PickableObject::Fields(v);
    v("hideDelayAfterPickup", hideDelayAfterPickup);
    v("smoothFactor", smoothFactor);
    v("animator", animator);
  }

 protected:
  void DeclareMessages() override;
  /// Spawns a reward flight from `template` between a world point and a HUD point; its arrival calls
  /// ObjectPicked (or `fallback` once this object is gone). Without a template the reward is credited at once.
  void Fly(const ObjectTrail* trailTemplate, Vector3 from, Vector3 to, const std::shared_ptr<const Sprite>& icon,
           void (*fallback)(int) = nullptr, int fallbackValue = 0);
  /// The flight template to use: `own` when set, else the level manager's coin flight.
  [[nodiscard]] static const ObjectTrail* FlightTemplate(const Ref<ObjectTrail>& own);

 private:
  Routine GetCloserToThePlayerRoutine();
};

}  // namespace dw
