#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/ui/InputField.hpp"

namespace dw {

class MenuGuiManager;

/// The staff login of the kiosk's settings: the password typed is checked against the stored hash of the
/// administration password (never a password in clear); the right one opens the admin view. The panel closes
/// after every try, and a wrong password says nothing.
class AdminLogin : public Behaviour {
 public:
  DASHWELL_COMPONENT(AdminLogin)
  DASHWELL_FIELD_REFS

  Ref<ui::InputField> passwordInput;
  Ref<MenuGuiManager> menu;
  AudioClipRef selectSound;

  template <class V>
  void Fields(V& v) {
    v("passwordInput", passwordInput);
    v("menu", menu);
    v("selectSound", selectSound);
  }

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
  bool focusPending_ = false;
};

}  // namespace dw
