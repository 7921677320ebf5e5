#pragma once
#include <vector>

#include "core/EndScreenData.hpp"
#include "platform/assets/AssetRef.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/PlayableCharacter.hpp"

namespace dw {

class Collider2D;

/// A level object that acts on a character entering its trigger, once per character per appearance, and
/// names the end-screen message that a player's end there should show.
class DWActionOnTouch : public Behaviour {
 public:
  DASHWELL_COMPONENT(DWActionOnTouch)
  DASHWELL_FIELD_REFS

  /// The end-screen message, picture and sound of this object; may be empty.
  AssetRef<EndScreenData> endScreenData;
  /// The characters that already acted with this object since it was last enabled.
  std::vector<Ref<PlayableCharacter>> touchedCharacters;

  /// A new appearance: every character may act again.
  void OnEnable() override;
  /// Hands the touching object to TriggerEnter.
  void OnTriggerBegin(Collider2D& other) override;
  /// The touch: finds the character, acts once for it, and notes the end-screen message for the player.
  virtual void TriggerEnter(GameObject& collidingObject);
  /// The playable character on that very object, or nullptr.
  [[nodiscard]] virtual PlayableCharacter* GetCharacter(GameObject& collidingObject) const;
  /// What the object does to the character; nothing in the base.
  virtual void OnTouch(PlayableCharacter& /*player*/) {}

  template <class V>
  void Fields(V& v) {
    v("endScreenData", endScreenData);
  }

 private:
  [[nodiscard]] bool Touched(const PlayableCharacter& player) const;
};

}  // namespace dw
