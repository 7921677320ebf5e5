#pragma once
#include <vector>

#include "platform/engine/Component.hpp"

namespace dw::ui {

class Toggle;

/// Keeps at most one of its toggles on (exactly one unless `allowSwitchOff`).
class ToggleGroup : public Component {
 public:
  DASHWELL_COMPONENT(ToggleGroup)
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& other) : Component(other), allowSwitchOff(other.allowSwitchOff) {}

  /// Lets the toggle that is on be switched off, leaving none on.
  bool allowSwitchOff = false;

  template <class V>
  void Fields(V& v) {
    v("allowSwitchOff", allowSwitchOff);
  }

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  /// Turns every other toggle off (each is told).
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  [[nodiscard]] bool AnyTogglesOn() const;
  /// The toggles that are on.
  [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace dw::ui
