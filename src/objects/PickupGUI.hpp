#pragma once
#include "platform/engine/GameObject.hpp"

namespace dw {

/// What the pickups ask of the in-run GUI besides the level manager's view of it: where a letter and the
/// collectible fly to, and lighting a letter of the HUD's row. The game's GUI manager provides it.
class PickupGUI {
 public:
  virtual ~PickupGUI() = default;

  /// The scene's GUI manager if it provides this interface, or nullptr.
  static PickupGUI* FindInstance();

  /// The HUD slot of the letter to collect next.
  [[nodiscard]] virtual Transform* GetNextLetterTransform() const = 0;
  /// Lights the letter `index` of the HUD's row.
  virtual void ActiveLetter(int index) = 0;
  /// The HUD picture of the run's collectible.
  [[nodiscard]] virtual GameObject* CollectibleImage() const = 0;
};

}  // namespace dw
