#pragma once
#include <functional>

#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

class MenuGuiManager;

/// The staff login of the kiosk's settings: the password typed is checked against the stored hash of the
/// administration password (never a password in clear); the right one opens the admin view. The panel closes
/// after a try, and a wrong password says nothing, until the third wrong one in a row: from then on each wrong try
/// locks the login for a growing time (5 s, 10 s, 20 s... up to 5 minutes), which the panel counts down while no
/// password is checked.
class AdminLogin : public Behaviour {
 public:
  DASHWELL_COMPONENT(AdminLogin)
  DASHWELL_FIELD_REFS

  Ref<ui::InputField> passwordInput;
  Ref<MenuGuiManager> menu;
  AudioClipRef selectSound;
  /// Shows how long the login is locked ("{0}" stands for the seconds).
  Ref<ui::Text> waitText;
  TranslatedText waitMessage;
  /// Seconds of real time (tests set another clock).
  std::function<double()> now;

  static constexpr int kFreeTries = 3;
  static constexpr double kFirstLock = 5.0;
  static constexpr double kLongestLock = 300.0;

  template <class V>
  void Fields(V& v) {
    v("passwordInput", passwordInput);
    v("menu", menu);
    v("selectSound", selectSound);
    v("waitText", waitText);
    v("waitMessage", waitMessage);
  }

  /// Wrong tries in a row and when the lock ends, for the whole program (closing the panel does not reset them).
  static int failures;
  static double lockedUntil;

  /// Each time it shows: the input emptied and, from the next frame (once its field is awake), ready for typing.
  void OnEnable() override;
  void Update() override;
  /// Checks the password typed, opens the admin view when it is right, and closes the panel.
  void OnValidationButtonPress();
  /// Closes the panel; what was typed is wiped.
  void Close();

 protected:
  void DeclareMessages() override;

 private:
  [[nodiscard]] double Now() const;
  /// Shows or hides the count-down.
  void ShowLock();
  bool focusPending_ = false;
};

}  // namespace dw
