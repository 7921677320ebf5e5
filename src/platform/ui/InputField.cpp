/*
 * Edits one line of UTF-8 text and shows the stretch of it that fits a label. Selecting,
 * submitting or clicking the field starts an edit; while it lasts, OnUpdateSelected turns keys and
 * typed text into changes, and Return, Escape, deselecting or disabling ends it. The caret and the
 * selection's anchor are byte offsets into the text and must stay on character boundaries. Each
 * text change raises a version number, by which RefreshDisplay knows to rebuild what the label
 * shows. The drawing methods then place the selection and caret relative to that visible stretch.
 */
#include "platform/ui/InputField.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/input/Keys.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Utf8.hpp"

namespace dw::ui {
namespace {

// SDL scancodes: they name positions on the keyboard, not the letters a layout puts there.
constexpr int kDelete = 76;
constexpr int kHome = 74;
constexpr int kEnd = 77;
constexpr int kKeypadEnter = 88;
constexpr int kLeftCtrl = 224;
constexpr int kRightCtrl = 228;
constexpr int kC = 6;
constexpr int kV = 25;
constexpr int kX = 27;
// A held editing key repeats after this delay, at this interval (the window's own key repeat is not used).
constexpr double kRepeatDelay = 0.45;
constexpr double kRepeatInterval = 0.04;

// Without a running engine time stands at 0, so the field can still be used but does not blink.
double Now() { return Services::Find<Engine>() ? Engine::Get().clock().realTime : 0.0; }

}  // namespace

// Settings, listeners and text are copied; an edit in progress (focus, caret, selection, the text
// to restore) stays with the original.
InputField::InputField(const InputField& other)
    : Selectable(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      contentType(other.contentType),
      characterLimit(other.characterLimit),
      readOnly(other.readOnly),
      restoreOriginalTextOnEscape(other.restoreOriginalTextOnEscape),
      selectAllOnFocus(other.selectAllOnFocus),
      caretColor(other.caretColor),
      caretWidth(other.caretWidth),
      caretBlinkRate(other.caretBlinkRate),
      selectionColor(other.selectionColor),
      onValueChanged(other.onValueChanged),
      onEndEdit(other.onEndEdit),
      onSubmit(other.onSubmit),
      text_(other.text_) {}

InputField::~InputField() { StopTextInput(); }

void InputField::SetText(const std::string& value) { Assign(value, true); }
void InputField::SetTextQuietly(const std::string& value) { Assign(value, false); }

// Every text set from outside passes the same filter. If the filtered text equals the present one,
// nothing happens: no new version and no notification.
void InputField::Assign(const std::string& value, bool notify) {
  std::string filtered = FilterText(contentType, value, characterLimit);
  if (filtered == text_) return;
  text_ = std::move(filtered);
  caret_ = std::min(caret_, text_.size());
  anchor_ = std::min(anchor_, text_.size());
  // Offsets must stay on character boundaries of the new text.
  while (caret_ > 0 && caret_ < text_.size() && (static_cast<unsigned char>(text_[caret_]) & 0xC0) == 0x80) --caret_;
  while (anchor_ > 0 && anchor_ < text_.size() && (static_cast<unsigned char>(text_[anchor_]) & 0xC0) == 0x80)
    --anchor_;
  ++version_;
  RefreshDisplay();
  if (notify) onValueChanged.Invoke(text_);
}

// The saved text is filtered like any other, as the file may hold more than the limit allows.
// Listeners are not told; the new version makes the next RefreshDisplay rebuild the label.
void InputField::AfterRead() {
  Selectable::AfterRead();
  text_ = FilterText(contentType, text_, characterLimit);
  caret_ = anchor_ = 0;
  ++version_;
}

// The common end of every edit by the user. The display is brought up to date before the listeners
// run, so they see the field as it now looks.
void InputField::Changed() {
  ++version_;
  blinkStart_ = Now();
  RefreshDisplay();
  onValueChanged.Invoke(text_);
}

// Callers count characters while the field stores bytes: behind "é" the offset is 2 and the
// position 1.
int InputField::caretPosition() const {
  return static_cast<int>(utf8::Count(std::string_view(text_).substr(0, caret_)));
}
int InputField::selectionAnchorPosition() const {
  return static_cast<int>(utf8::Count(std::string_view(text_).substr(0, anchor_)));
}

void InputField::SetCaretPosition(int position) { SetSelection(position, position); }

void InputField::SetSelection(int anchor, int caret) {
  anchor_ = utf8::OffsetOf(text_, static_cast<std::size_t>(std::max(0, anchor)));
  caret_ = utf8::OffsetOf(text_, static_cast<std::size_t>(std::max(0, caret)));
  RefreshDisplay();
}

void InputField::ActivateInputField() {
  if (focused_ || !IsActive() || !IsInteractable()) return;
  focused_ = true;
  // Kept for Escape, which can bring this text back.
  original_ = text_;
  activatedFrame_ = Services::Find<Engine>() ? Engine::Get().clock().frameCount : -1;
  caret_ = text_.size();
  anchor_ = selectAllOnFocus ? 0 : caret_;
  blinkStart_ = Now();
  repeatKey_ = 0;
  StartTextInput();
  RefreshDisplay();
}

void InputField::DeactivateInputField() { EndEdit(true); }

// Focus is cleared before the listeners run, so a listener that ends the edit again returns at the
// first line and onEndEdit is raised once per edit.
void InputField::EndEdit(bool notify) {
  if (!focused_) return;
  focused_ = false;
  anchor_ = caret_;
  StopTextInput();
  RefreshDisplay();
  if (notify) onEndEdit.Invoke(text_);
}

void InputField::StartTextInput() {
  // The on-screen keyboard and input methods follow SDL's text input; the desktop has it on already.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_IsTextInputActive()) return;
  SDL_StartTextInput();
  startedTextInput_ = true;
}

void InputField::StopTextInput() {
  if (!startedTextInput_) return;
  startedTextInput_ = false;
  // The field can outlive SDL's video part, for instance when it is destroyed during shutdown.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
}

// Tells nobody: the caller has to call Changed() once its whole edit is done.
void InputField::DeleteSelection() {
  if (!HasSelection()) return;
  const std::size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
  text_.erase(from, to - from);
  caret_ = anchor_ = from;
}

// Takes the typed text one character at a time, and skipped characters do not stop the rest. With
// a limit of 5 and "hello" fully selected, typing "hi" replaces the selection with "h" and then
// adds "i". If no character is accepted, the selection stays. Listeners hear of the whole
// insertion once.
void InputField::Insert(std::string_view typed) {
  bool changed = false;
  for (std::size_t p = 0; p < typed.size();) {
    std::size_t length = 1;
    const char32_t cp = utf8::Decode(typed, p, length);
    p += length;
    // What the selection holds goes first, so its room is free; then the character must fit and be accepted.
    std::string_view rest = text_;
    std::size_t at = caret_;
    std::string without;
    if (HasSelection()) {
      without = text_;
      const std::size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
      without.erase(from, to - from);
      rest = without;
      at = from;
    }
    // Both checks look at the text as it would be without the selection, which is really deleted
    // only after they pass.
    if (!AcceptsCharacter(contentType, rest, at, cp)) continue;
    if (characterLimit > 0 && utf8::Count(rest) >= static_cast<std::size_t>(characterLimit)) continue;
    DeleteSelection();
    std::string encoded;
    utf8::Append(encoded, cp);
    text_.insert(caret_, encoded);
    caret_ += encoded.size();
    anchor_ = caret_;
    changed = true;
  }
  if (changed) Changed();
}

// At the start of the text with nothing selected there is nothing to remove, so no change is
// reported.
void InputField::Backspace() {
  if (HasSelection()) {
    DeleteSelection();
  } else if (caret_ > 0) {
    const std::size_t from = utf8::Previous(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = anchor_ = from;
  } else {
    return;
  }
  Changed();
}

void InputField::ForwardDelete() {
  if (HasSelection()) {
    DeleteSelection();
  } else if (caret_ < text_.size()) {
    text_.erase(caret_, utf8::Next(text_, caret_) - caret_);
  } else {
    return;
  }
  Changed();
}

// Extending leaves the anchor where it is, so the selection grows or shrinks; otherwise the anchor
// follows and the selection is gone. The blink starts anew so that the caret is visible right
// after a move.
void InputField::MoveCaret(std::size_t to, bool extend) {
  caret_ = to;
  if (!extend) anchor_ = to;
  blinkStart_ = Now();
  RefreshDisplay();
}

// A key pressed at 10.00 and held triggers at 10.00, 10.45, 10.49 and so on, at most once per
// call. Only the key pressed last repeats. The input module must exist, which OnUpdateSelected has
// checked.
bool InputField::KeyTriggered(int scancode, double now) {
  const InputModule* in = Services::Find<InputModule>();
  if (in->GetKeyDown(scancode)) {
    repeatKey_ = scancode;
    repeatAt_ = now + kRepeatDelay;
    return true;
  }
  if (repeatKey_ == scancode && in->GetKey(scancode) && now >= repeatAt_) {
    repeatAt_ = now + kRepeatInterval;
    return true;
  }
  return false;
}

void InputField::OnUpdateSelected(EventInfo& data) {
  InputModule* in = Services::Find<InputModule>();
  if (!focused_ || !in) return;
  // The press that started the edit (Return, the main action's key) is not also typed into it.
  if (Engine::Get().clock().frameCount == activatedFrame_) return;
  data.Use();
  // Return raises onSubmit first and onEndEdit after it, with the field still focused during the
  // first.
  if (in->GetKeyDown(keys::kReturn) || in->GetKeyDown(kKeypadEnter)) {
    onSubmit.Invoke(text_);
    DeactivateInputField();
    return;
  }
  if (in->GetKeyDown(keys::kEscape)) {
    // Restoring comes before the end of the edit, so onEndEdit receives the original text.
    if (restoreOriginalTextOnEscape) Assign(original_, true);
    DeactivateInputField();
    return;
  }
  const double now = Now();
  if (repeatKey_ != 0 && !in->GetKey(repeatKey_)) repeatKey_ = 0;
  const bool shift = in->GetKey(keys::kLeftShift) || in->GetKey(keys::kRightShift);
  const bool ctrl = in->GetKey(kLeftCtrl) || in->GetKey(kRightCtrl);
  const bool clipboard = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  // With Ctrl held only these shortcuts work: the return at the end keeps arrows, deletion and
  // typed characters from being handled as well.
  if (ctrl) {
    const std::size_t from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    if (in->GetKeyDown(keys::kA)) {
      // Set by hand because MoveCaret with extend keeps the anchor it finds.
      anchor_ = 0;
      MoveCaret(text_.size(), true);
    } else if ((in->GetKeyDown(kC) || in->GetKeyDown(kX)) && HasSelection() && !IsMasked(contentType)) {
      if (clipboard) SDL_SetClipboardText(text_.substr(from, to - from).c_str());
      if (in->GetKeyDown(kX) && !readOnly) {
        DeleteSelection();
        Changed();
      }
    } else if (in->GetKeyDown(kV) && !readOnly && clipboard && SDL_HasClipboardText()) {
      char* pasted = SDL_GetClipboardText();
      if (pasted) {
        Insert(pasted);
        // SDL hands over its own allocation, which must go back through SDL_free.
        SDL_free(pasted);
      }
    }
    return;
  }
  if (!readOnly && KeyTriggered(keys::kBackspace, now)) Backspace();
  if (!readOnly && KeyTriggered(kDelete, now)) ForwardDelete();
  if (KeyTriggered(keys::kLeft, now)) {
    // With characters 2 to 5 selected, Left goes to 2 and Right to 5 without a further step; with
    // Shift the caret moves on and the anchor stays.
    if (HasSelection() && !shift)
      MoveCaret(std::min(caret_, anchor_), false);
    else
      MoveCaret(utf8::Previous(text_, caret_), shift);
  }
  if (KeyTriggered(keys::kRight, now)) {
    if (HasSelection() && !shift)
      MoveCaret(std::max(caret_, anchor_), false);
    else
      MoveCaret(utf8::Next(text_, caret_), shift);
  }
  if (in->GetKeyDown(kHome)) MoveCaret(0, shift);
  if (in->GetKeyDown(kEnd)) MoveCaret(text_.size(), shift);
  if (!readOnly && !in->inputString().empty()) Insert(in->inputString());
}

// During an edit Return belongs to OnUpdateSelected, so a submit event only matters when it starts
// one.
void InputField::OnSubmit(EventInfo&) {
  if (!focused_) ActivateInputField();
}

void InputField::OnSelect(EventInfo& data) {
  Selectable::OnSelect(data);
  ActivateInputField();
}

void InputField::OnDeselect(EventInfo& data) {
  DeactivateInputField();
  Selectable::OnDeselect(data);
}

void InputField::OnDisable() {
  // Hidden or torn down with its screen: the listeners may be going too, so the edit just stops.
  EndEdit(false);
  Selectable::OnDisable();
}

// Goes from the screen through the label's inverse matrix to an offset in the visible text, then
// adds the hidden start: the second character boundary of a stretch starting at 3 is display
// offset 5 in plain one-byte text. Without a label the caret stays put.
std::size_t InputField::OffsetAtScreen(Vector2 screen) {
  Text* label = textComponent.Get();
  const auto* rt = label ? label->GetComponent<RectTransform>() : nullptr;
  if (!rt) return caret_;
  const Vector2 local = rt->worldMatrix().Inverse().Apply(screen);
  return TextOffset(drawStart_ + label->OffsetAtLocalX(local.x));
}

void InputField::OnPointerDown(PointerInfo& data) {
  Selectable::OnPointerDown(data);
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  if (!focused_) ActivateInputField();
  // Follows the activation, so a click places the caret even where selectAllOnFocus has just
  // selected everything.
  if (focused_) MoveCaret(OffsetAtScreen(data.position), false);
}

// The anchor stays where the press put it, and the drag moves only the caret.
void InputField::OnBeginDrag(PointerInfo& data) {
  if (focused_) MoveCaret(OffsetAtScreen(data.position), true);
}

void InputField::OnDrag(PointerInfo& data) {
  if (focused_) MoveCaret(OffsetAtScreen(data.position), true);
}

void InputField::OnEndDrag(PointerInfo&) {}

// Masked text shows one star per character, so byte offsets shrink: the end of "aé" is 3 in the
// text and 2 on display. TextOffset goes the other way.
std::size_t InputField::DisplayOffset(std::size_t textOffset) const {
  if (!IsMasked(contentType)) return textOffset;
  return utf8::Count(std::string_view(text_).substr(0, textOffset));
}

std::size_t InputField::TextOffset(std::size_t displayOffset) const {
  if (!IsMasked(contentType)) return std::min(displayOffset, text_.size());
  return utf8::OffsetOf(text_, displayOffset);
}

// Chooses the stretch of text the label shows. The result depends on text version, caret and label
// width, and while these are unchanged the measuring is skipped. The placeholder is handled first
// because it works without a label too.
void InputField::RefreshDisplay() {
  Text* label = textComponent.Get();
  if (Graphic* hint = placeholder.Get(); hint && hint->enabled() != text_.empty()) hint->SetEnabled(text_.empty());
  if (!label) return;
  // Typed markup has to appear as the characters it consists of.
  label->supportRichText = false;
  const auto* rt = label->owner() ? label->GetComponent<RectTransform>() : nullptr;
  const float width = rt ? rt->rect().width : 0.0f;
  if (windowVersion_ == version_ && windowCaret_ == caret_ && windowWidth_ == width) return;
  if (windowVersion_ != version_) {
    display_ = IsMasked(contentType) ? std::string(utf8::Count(text_), '*') : text_;
  }
  windowVersion_ = version_;
  windowCaret_ = caret_;
  windowWidth_ = width;
  // Show the stretch of the text around the caret that fits the label, as far left as it can start.
  const std::string_view shown = display_;
  const std::size_t caret = DisplayOffset(caret_);
  // With letters 10 wide in a label of 100 and the caret at the end of 15 letters, the start moves
  // up to 5. Moving the caret to 0 pulls the start back to 0.
  drawStart_ = std::min(drawStart_, caret);
  while (drawStart_ < caret && label->MeasureLocalWidth(shown.substr(drawStart_, caret - drawStart_)) > width)
    drawStart_ = utf8::Next(shown, drawStart_);
  // Once the whole rest fits, the start moves left again, so deleting at the end brings hidden
  // text back instead of leaving a gap.
  while (drawStart_ > 0) {
    const std::size_t earlier = utf8::Previous(shown, drawStart_);
    if (label->MeasureLocalWidth(shown.substr(earlier)) > width) break;
    drawStart_ = earlier;
  }
  // The end starts at the caret, which the loop above has already fitted, and grows while there is
  // room.
  drawEnd_ = std::max(drawStart_, caret);
  while (drawEnd_ < shown.size()) {
    const std::size_t next = utf8::Next(shown, drawEnd_);
    if (label->MeasureLocalWidth(shown.substr(drawStart_, next - drawStart_)) > width) break;
    drawEnd_ = next;
  }
  const std::string_view visible = shown.substr(drawStart_, drawEnd_ - drawStart_);
  if (label->text != visible) label->text.assign(visible);
}

void InputField::Update() {
  Selectable::Update();
  // Catches what no edit announces, such as a label that changed its width or a text just read.
  RefreshDisplay();
}

void InputField::DrawUnderChildren(UiDrawContext& context, const UiDrawItem& item) {
  Text* label = textComponent.Get();
  const auto* rt = label && label->owner() ? label->GetComponent<RectTransform>() : nullptr;
  if (!focused_ || !rt || !HasSelection()) return;
  // The selection is cut to the visible stretch and counted from its start: with 5 to 15 visible,
  // a selection from 3 to 8 is drawn from 0 to 3. One that lies wholly outside draws nothing.
  const std::size_t from = std::clamp(DisplayOffset(std::min(caret_, anchor_)), drawStart_, drawEnd_) - drawStart_;
  const std::size_t to = std::clamp(DisplayOffset(std::max(caret_, anchor_)), drawStart_, drawEnd_) - drawStart_;
  if (to <= from) return;
  const Rect line = label->LocalLineBox();
  const float x0 = label->LocalCaretX(from), x1 = label->LocalCaretX(to);
  const Rect screen = rt->worldMatrix().Bounds({x0, line.y, x1 - x0, line.height});
  Color c = selectionColor;
  c.a *= item.alpha;
  context.renderer.FillRect(ToOutput(screen, context.outputHeight), c);
}

void InputField::DrawOverChildren(UiDrawContext& context, const UiDrawItem& item) {
  Selectable::DrawOverChildren(context, item);
  Text* label = textComponent.Get();
  const auto* rt = label && label->owner() ? label->GetComponent<RectTransform>() : nullptr;
  if (!focused_ || !rt || HasSelection()) return;
  const double period = 1.0 / std::max(0.01, static_cast<double>(caretBlinkRate));
  // A rate of 2 gives a period of 0.5 seconds, with the caret shown for the first 0.25. A rate of
  // 0 or less keeps it on.
  if (caretBlinkRate > 0.0f && std::fmod(Now() - blinkStart_, period) >= period * 0.5) return;
  const Rect line = label->LocalLineBox();
  // The offsets are unsigned; subtracting the smaller of the two gives 0 rather than wrapping when
  // the caret lies before the visible start.
  const float x = label->LocalCaretX(DisplayOffset(caret_) - std::min(DisplayOffset(caret_), drawStart_));
  const Rect screen = rt->worldMatrix().Bounds({x - caretWidth * 0.5f, line.y, caretWidth, line.height});
  Color c = caretColor;
  c.a *= item.alpha;
  context.renderer.FillRect(ToOutput(screen, context.outputHeight), c);
}

// The visitor reaches only what is passed here, so a new reference or event with saved calls needs
// its own line.
void InputField::VisitRefs(RefVisitor& visitor) {
  Selectable::VisitRefs(visitor);
  visitor(textComponent);
  visitor(placeholder);
  for (PersistentCall& call : onValueChanged.savedCalls) visitor(call.target);
  for (PersistentCall& call : onEndEdit.savedCalls) visitor(call.target);
  for (PersistentCall& call : onSubmit.savedCalls) visitor(call.target);
}

}  // namespace dw::ui
