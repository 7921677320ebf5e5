#pragma once
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEventFields.hpp"

namespace dw::ui {

class ToggleGroup;

/// An on / off switch: a click or submit flips it; its graphic (the check mark) shows while it is on. In a group,
/// turning one on turns the others off.
class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  DASHWELL_COMPONENT(Toggle)
  Toggle() = default;
  Toggle(const Toggle& other);

  /// The check mark, shown while on.
  Ref<Graphic> graphic;
  /// Runs with the new state whenever it changes.
  UiEvent<bool> onValueChanged;

  template <class V>
  void Fields(V& v) {
    Selectable::Fields(v);
    v("graphic", graphic);
    v("group", group_);
    v("isOn", isOn_);
    v("onValueChanged", onValueChanged);
  }

  [[nodiscard]] bool isOn() const { return isOn_; }
  /// Switches it, telling `onValueChanged` (and the group) when the state changes.
  void SetIsOn(bool on);
  /// Switches it without telling anyone (a screen restoring a stored setting).
  void SetIsOnQuietly(bool on);

  [[nodiscard]] ToggleGroup* group() const;
  /// Joins `group` (nullptr: leaves its group).
  void SetGroup(ToggleGroup* group);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerInfo& data) override;
  void OnSubmit(EventInfo& data) override;
  void VisitRefs(RefVisitor& visitor) override;

 private:
  void Set(bool on, bool notify);
  void ShowCheck(bool instant);

  Ref<ToggleGroup> group_;
  bool isOn_ = true;
};

}  // namespace dw::ui
