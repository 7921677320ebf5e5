#pragma once
#include "core/AssistOptions.hpp"
#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/input/InputBindings.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

namespace dw {

/// The settings' page of assists and controls: the game's speed (100 % down to 50 % by tens, then round
/// again), no deaths, reduced motion, and the keys and controller buttons of the main action, pause and back.
/// A control button waits for the next key or controller button and moves its action there, unless another
/// action already answers to it (then it says so and keeps the old one); Escape or a click while waiting
/// gives up. Everything is kept in the preferences at once.
class AssistView : public Behaviour {
 public:
  DASHWELL_COMPONENT(AssistView)
  DASHWELL_FIELD_REFS

  Ref<ui::Button> gameSpeedButton;
  Ref<ui::Text> gameSpeedText;
  Ref<ui::Toggle> noDeathsToggle;
  Ref<ui::Text> noDeathsText;
  Ref<ui::Toggle> reduceMotionToggle;
  Ref<ui::Text> reduceMotionText;
  Ref<ui::Text> mainActionText;
  Ref<ui::Text> pauseText;
  Ref<ui::Text> backText;
  /// Says what the view waits for, or why a key was refused; empty otherwise.
  Ref<ui::Text> messageText;
  TranslatedText OnText;
  TranslatedText OffText;
  TranslatedText waitingText;
  TranslatedText takenText;
  AudioClipRef selectSound;
  AudioClipRef backSound;

  /// The controls show the stored options and bindings; nothing waits for a key.
  void OnEnable() override;
  /// While a control waits: the first key or controller button of the frame after its press.
  void Update() override;

  void OnGameSpeedPress();
  void OnNoDeathsTogglePress();
  void OnReduceMotionTogglePress();
  void OnBindMainActionPress();
  void OnBindPausePress();
  void OnBindBackPress();
  void OnResetControlsPress();
  /// Whether this frame's back belongs to the view: it gives up waiting for a key, or has just taken one (then
  /// it was the answer, or gave up, this frame); otherwise back leaves the view.
  bool TakesBack();
  [[nodiscard]] bool Waiting() const { return waitingFor_ >= 0; }

  template <class V>
  void Fields(V& v) {
    v("gameSpeedButton", gameSpeedButton);
    v("gameSpeedText", gameSpeedText);
    v("noDeathsToggle", noDeathsToggle);
    v("noDeathsText", noDeathsText);
    v("reduceMotionToggle", reduceMotionToggle);
    v("reduceMotionText", reduceMotionText);
    v("mainActionText", mainActionText);
    v("pauseText", pauseText);
    v("backText", backText);
    v("messageText", messageText);
    v("OnText", OnText);
    v("OffText", OffText);
    v("waitingText", waitingText);
    v("takenText", takenText);
    v("selectSound", selectSound);
    v("backSound", backSound);
  }

 protected:
  void DeclareMessages() override;

 private:
  void StartWaiting(BoundAction action);
  void CancelWaiting();
  void Refresh();
  void Store(const AssistOptions& options);
  void SetMessage(const std::string& message);
  void PlaySelect();

  int waitingFor_ = -1;
  // The frame whose press started the wait (its own key is not the answer) and the frame of the last answer.
  int64_t waitFrame_ = -1;
  int64_t answerFrame_ = -1;
};

}  // namespace dw
