#pragma once
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Image.hpp"

namespace dw {

class InputPlayer;

/// Chooses one of the keyboard layouts of an input player (the kiosk's layout buttons, numbered from 1) and
/// marks the chosen button.
class LayoutKeyboardChooser : public Behaviour {
 public:
  DASHWELL_COMPONENT(LayoutKeyboardChooser)

  int playerId = 0;
  /// One image per layout button, in button order.
  std::vector<Ref<ui::Image>> ButtonSprite;
  /// The colour of the chosen button's image.
  Color color{1.0f, 0.8f, 0.2f, 1.0f};

  /// The input player whose layout changes (the input service owns it, so it is looked up at each use).
  [[nodiscard]] InputPlayer* player() const;
  /// Replaces the player's keyboard maps by layout `layerIndex` (from 1) and marks its button.
  void OnLayoutKeyboardButtonPress(int layerIndex);

  void VisitRefs(RefVisitor& visitor) override;

 protected:
  /// "OnLayoutKeyboardButtonPress1" to "...4": the layout buttons' targets.
  void DeclareMessages() override;

 public:
  template <class V>
  void Fields(V& v) {
    v("playerId", playerId);
    v("ButtonSprite", ButtonSprite);
    v("color", color);
  }
};

}  // namespace dw
