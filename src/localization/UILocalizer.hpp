#pragma once
#include "platform/engine/Behaviour.hpp"
#include "platform/services/LocalizationTable.hpp"

namespace dw {

/// The base of every component that shows something in the current language: it shows it once when it is
/// created and again after every language change, until it is destroyed.
class UILocalizer : public Behaviour {
 public:
  DASHWELL_COMPONENT(UILocalizer)

  /// Shows the current language's text or picture. The base has nothing to show.
  virtual void UpdateUI() {}

  /// Registers for language changes and shows the current language.
  void Awake() override;
  void OnDestroy() override;

 protected:
  /// Finds what the component draws into (on its own object when its field is unset); Awake runs it first.
  virtual void FindTargets() {}
  /// Whether it has something to draw into; Awake logs a localizer that has none (a scene-file fault).
  [[nodiscard]] virtual bool HasTarget() const { return true; }

 private:
  LocalizationSubscription languageChanges_;
};

}  // namespace dw
