/*
 * Runs a menu page for assist options and control bindings. An option press changes a copy of the
 * current options, Store writes it and Refresh redraws the page from the current state. A bind
 * press starts a wait that spans frames: waitingFor_ holds the action, and Update takes the next
 * key or button as the answer, or gives up on Escape or a click. waitFrame_ and answerFrame_ keep
 * one press from being used twice, both by this page and by whoever asks TakesBack.
 */
#include "AssistView.hpp"

#include "core/ControlBindings.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Services.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/input/Keys.hpp"
#include "platform/storage/Preferences.hpp"
#include "widgets/MenuSound.hpp"

namespace dw {
namespace {

void SetText(const Ref<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.Get()) t->text = text;
}

bool IsOn(const Ref<ui::Toggle>& toggle) { return toggle && toggle->isOn(); }

}  // namespace

void AssistView::DeclareMessages() {
  DefineMessage("OnGameSpeedPress", &AssistView::OnGameSpeedPress);
  DefineMessage("OnNoDeathsTogglePress", &AssistView::OnNoDeathsTogglePress);
  DefineMessage("OnReduceMotionTogglePress", &AssistView::OnReduceMotionTogglePress);
  DefineMessage("OnBindMainActionPress", &AssistView::OnBindMainActionPress);
  DefineMessage("OnBindPausePress", &AssistView::OnBindPausePress);
  DefineMessage("OnBindBackPress", &AssistView::OnBindBackPress);
  DefineMessage("OnResetControlsPress", &AssistView::OnResetControlsPress);
}

void AssistView::OnEnable() {
  // -1 means no action is waiting; a wait left open when the page was last hidden is dropped here.
  waitingFor_ = -1;
  SetMessage({});
  Refresh();
}

void AssistView::Refresh() {
  const AssistOptions options = AssistOptions::Current();
  // Without notifying: showing the stored state is not a press.
  if (noDeathsToggle) noDeathsToggle->SetIsOnQuietly(options.noDeaths);
  if (reduceMotionToggle) reduceMotionToggle->SetIsOnQuietly(options.reduceMotion);
  SetText(gameSpeedText, std::to_string(options.gameSpeedPercent) + " %");
  SetText(noDeathsText, (options.noDeaths ? OnText : OffText).ToString());
  SetText(reduceMotionText, (options.reduceMotion ? OnText : OffText).ToString());
  InputModule* input = Services::Find<InputModule>();
  // The options above are already shown by now; without input only the control labels stay as they
  // were.
  if (!input) return;
  const auto label = [&](BoundAction action) {
    if (waitingFor_ == static_cast<int>(action)) return std::string("…");
    return ControlBindings::KeyLabel(*input, action) + "  /  " + ControlBindings::PadLabel(input->bindings(), action);
  };
  SetText(mainActionText, label(BoundAction::MainAction));
  SetText(pauseText, label(BoundAction::Pause));
  SetText(backText, label(BoundAction::Back));
}

void AssistView::Store(const AssistOptions& options) {
  if (Preferences* preferences = Services::Find<Preferences>())
    options.Write(*preferences);
  else
    Log::Error("assists: no preferences are open; the change lasts until the menu closes");
  Refresh();
}

void AssistView::OnGameSpeedPress() {
  PlaySelect();
  AssistOptions options = AssistOptions::Current();
  options.gameSpeedPercent = AssistOptions::NextSlowerPercent(options.gameSpeedPercent);
  Store(options);
}

void AssistView::OnNoDeathsTogglePress() {
  PlaySelect();
  AssistOptions options = AssistOptions::Current();
  // Reads the toggle's own state instead of inverting the stored option, so the two cannot drift
  // apart. A missing toggle counts as off.
  options.noDeaths = IsOn(noDeathsToggle);
  Store(options);
}

void AssistView::OnReduceMotionTogglePress() {
  PlaySelect();
  AssistOptions options = AssistOptions::Current();
  options.reduceMotion = IsOn(reduceMotionToggle);
  Store(options);
}

void AssistView::OnBindMainActionPress() { StartWaiting(BoundAction::MainAction); }
void AssistView::OnBindPausePress() { StartWaiting(BoundAction::Pause); }
void AssistView::OnBindBackPress() { StartWaiting(BoundAction::Back); }

// With an answer in frame 100, presses in frames 100 and 101 are ignored and 102 is the first that
// counts.
void AssistView::StartWaiting(BoundAction action) {
  // The answer itself must not press the control again: in its own frame (Return, Space), or in the next one,
  // when the key just given to the main action, still held, becomes the main action's press.
  if (Waiting() || Time::FrameCount() - answerFrame_ <= 1) return;
  PlaySelect();
  waitingFor_ = static_cast<int>(action);
  // Update skips this frame, so the key or click that pressed the control is not taken as its
  // answer.
  waitFrame_ = Time::FrameCount();
  SetMessage(waitingText.ToString());
  Refresh();
}

void AssistView::CancelWaiting() {
  waitingFor_ = -1;
  answerFrame_ = Time::FrameCount();
  PlayMenuSound(backSound, transform().position());
  SetMessage({});
  Refresh();
}

bool AssistView::TakesBack() {
  // A controller's B or Back also reads as Escape; while waiting, the button is the answer, which Update takes.
  if (Waiting()) {
    // True tells the caller the back press is used up; the wait stays open for Update to bind the
    // button.
    if (const InputModule* input = Services::Find<InputModule>(); input && input->firstPadButtonDown() >= 0)
      return true;
    CancelWaiting();
    return true;
  }
  // Update may have ended the wait earlier in this frame; the same press then belongs to the
  // answer and still counts as taken here.
  return answerFrame_ == Time::FrameCount();
}

void AssistView::OnResetControlsPress() {
  if (Waiting()) return;
  PlaySelect();
  if (InputModule* input = Services::Find<InputModule>()) ControlBindings::ResetToDefaults(*input);
  SetMessage({});
  Refresh();
}

void AssistView::Update() {
  if (!Waiting() || Time::FrameCount() == waitFrame_) return;
  InputModule* input = Services::Find<InputModule>();
  if (!input) return;
  const int key = input->firstKeyDown();
  const int button = input->firstPadButtonDown();
  // A controller button is the answer even when it is one that also works as Escape (B, Back).
  if (button < 0 && (key == keys::kEscape || Input::GetMouseButtonDown(0))) {
    // Escape is always back, so it gives up instead; so does a click.
    CancelWaiting();
    return;
  }
  // No key reads as 0 and no button as a negative number; the wait goes on.
  if (key == 0 && button < 0) return;
  const auto action = static_cast<BoundAction>(waitingFor_);
  const ControlBindings::Result result =
      button >= 0 ? ControlBindings::BindPad(*input, action, button) : ControlBindings::BindKey(*input, action, key);
  // The wait ends even when the binding is refused, and before Refresh, which would otherwise
  // still draw the action as waiting.
  waitingFor_ = -1;
  answerFrame_ = Time::FrameCount();
  if (result == ControlBindings::Result::Bound) {
    PlaySelect();
    SetMessage({});
  } else {
    PlayMenuSound(backSound, transform().position());
    SetMessage(takenText.ToString());
  }
  Refresh();
}

void AssistView::SetMessage(const std::string& message) { SetText(messageText, message); }

void AssistView::PlaySelect() { PlayMenuSound(selectSound, transform().position()); }

}  // namespace dw
