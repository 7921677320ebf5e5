#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// A message box shown over a run or a menu: while it is open the game's time stands still (without the pause
/// screen), words written between square brackets show in red, and one marked `OccureOneTime` is remembered
/// in the player's progress once closed, so it is offered only once. Its identity is the name of the template
/// it was copied from. Escape closes the front-most pop-up as its back button would.
class PopUp : public Behaviour {
 public:
  DASHWELL_COMPONENT(PopUp)
  DASHWELL_FIELD_REFS
  PopUp() = default;
  /// Copies settings only: the copy stops time for itself and has no callback.
  PopUp(const PopUp& other);

  /// The length of the suffix the engine adds to a copy's name ("(Clone)").
  static constexpr std::size_t kCopySuffixLength = 7;

  Ref<ui::Button> backButton;
  Ref<ui::Text> text;
  /// Record the pop-up as shown when it closes.
  bool OccureOneTime = false;
  /// Runs when the player validates, before the pop-up goes away.
  std::function<void()> callBack;

  void SetCallBackFunction(std::function<void()> function) { callBack = std::move(function); }
  /// Closes the pop-up (recording it when it occurs one time) and lets time run again.
  void OnBackButtonPress();
  /// The same, running the callback before the pop-up goes away.
  void OnValidateButtonPress();
  static std::string ReplaceBracketByColorTag(std::string_view text);

  /// The name of the template this pop-up is a copy of: its own name without the copy suffix.
  [[nodiscard]] std::string TemplateName() const;
  /// Whether a pop-up is open, or closed during this frame: while it holds, Escape belongs to the pop-up, and
  /// the screens' back-button actions leave it alone (whichever of them reads the key first in the frame).
  [[nodiscard]] static bool IsAnyOpen();

  /// Counts as open from the moment it shows, so an Escape in its first frame is already its own.
  void OnEnable() override;
  void OnDisable() override;
  /// Stops time if it runs, wires the back button and colours the bracketed words.
  void Start() override;
  /// Escape closes the front-most pop-up; the main action from a key or a controller presses its focused button
  /// (its main button, which it focuses when it shows), and Return does through the event system.
  void Update() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    v("backButton", backButton);
    v("text", text);
    v("OccureOneTime", OccureOneTime);
  }

 protected:
  void DeclareMessages() override;

 private:
  void Close(bool validated);
  /// Gives the keyboard and controller selection to the pop-up's main button (the first that is not its back
  /// button), so Return and the main action answer it at once.
  void FocusMainButton();
  /// The screen under the pop-up gets back the control it had selected.
  void GiveBackSelection();

  /// Time was running when the pop-up opened, so closing it lets time run again. A pop-up opened while time
  /// already stood still (another pop-up, an end screen) leaves time alone, so it neither starts the game
  /// under itself nor when it closes.
  bool stoppedTime_ = false;
  bool closing_ = false;
  int backListener_ = 0;
  Ref<GameObject> selectionBefore_;
};

}  // namespace dw
