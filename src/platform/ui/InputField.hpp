#pragma once
#include <string>

#include "platform/ui/InputValidation.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEventFields.hpp"
#include "platform/ui/UiOverlay.hpp"

namespace dw::ui {

class Text;

/// A one-line text entry: selecting it (a click, Tab order, navigation) starts editing; typed text (SDL text
/// input, so accents and dead keys work) goes in at the caret, filtered by the content type and cut at the
/// character limit. Backspace, Delete, the arrows (with Shift to select), Home, End and Ctrl+A/C/X/V edit; Return
/// ends the edit, Escape ends it and restores the text it started with; a field that is hidden stops editing
/// without reporting it. The text component shows the part of the text around the caret; the placeholder shows
/// while the text is empty.
class InputField : public Selectable,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public UpdateSelectedHandler,
                   public SubmitHandler,
                   public KeyboardCapture {
 public:
  DASHWELL_COMPONENT(InputField)
  InputField() = default;
  InputField(const InputField& other);
  ~InputField() override;

  /// The label that shows the text (its rich text is turned off).
  Ref<Text> textComponent;
  /// Shown while the text is empty.
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  /// The most characters the text may hold (0: no limit).
  int characterLimit = 0;
  bool readOnly = false;
  bool restoreOriginalTextOnEscape = true;
  /// Starting an edit from the keyboard selects the whole text, so typing replaces it.
  bool selectAllOnFocus = true;
  Color caretColor{0.11f, 0.11f, 0.13f, 1.0f};
  /// In canvas units.
  float caretWidth = 3.0f;
  /// Blinks per second.
  float caretBlinkRate = 0.85f;
  Color selectionColor{0.66f, 0.81f, 1.0f, 0.75f};

  /// Runs with the text after every change.
  UiEvent<const std::string&> onValueChanged;
  /// Runs with the text when an edit ends (Return, Escape, the selection moving elsewhere).
  UiEvent<const std::string&> onEndEdit;
  /// Runs with the text when Return ends an edit.
  UiEvent<const std::string&> onSubmit;

  template <class V>
  void Fields(V& v) {
    Selectable::Fields(v);
    v("textComponent", textComponent);
    v("placeholder", placeholder);
    v("contentType", contentType);
    v("characterLimit", characterLimit);
    v("readOnly", readOnly);
    v("restoreOriginalTextOnEscape", restoreOriginalTextOnEscape);
    v("selectAllOnFocus", selectAllOnFocus);
    v("caretColor", caretColor);
    v("caretWidth", caretWidth);
    v("caretBlinkRate", caretBlinkRate);
    v("selectionColor", selectionColor);
    v("text", text_);
    v("onValueChanged", onValueChanged);
    v("onEndEdit", onEndEdit);
    v("onSubmit", onSubmit);
  }
  /// The text read from a file is filtered and cut as typing it would be.
  void AfterRead();

  [[nodiscard]] const std::string& text() const { return text_; }
  /// Replaces the text (filtered and cut as typing would be), telling `onValueChanged` when it changes.
  void SetText(const std::string& value);
  void SetTextQuietly(const std::string& value);

  [[nodiscard]] bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  /// Caret and selection ends in characters from the start.
  [[nodiscard]] int caretPosition() const;
  [[nodiscard]] int selectionAnchorPosition() const;
  void SetCaretPosition(int position);
  void SetSelection(int anchor, int caret);

  [[nodiscard]] bool capturesKeyboard() const override { return focused_; }
  [[nodiscard]] bool WantsOverlay() const override { return focused_ || Selectable::WantsOverlay(); }
  void DrawUnderChildren(UiDrawContext& context, const UiDrawItem& item) override;
  void DrawOverChildren(UiDrawContext& context, const UiDrawItem& item) override;

  void Update() override;
  void OnDisable() override;
  void OnPointerDown(PointerInfo& data) override;
  void OnBeginDrag(PointerInfo& data) override;
  void OnDrag(PointerInfo& data) override;
  void OnEndDrag(PointerInfo& data) override;
  void OnSelect(EventInfo& data) override;
  void OnDeselect(EventInfo& data) override;
  void OnUpdateSelected(EventInfo& data) override;
  void OnSubmit(EventInfo& data) override;
  void VisitRefs(RefVisitor& visitor) override;

 private:
  void Assign(const std::string& value, bool notify);
  void EndEdit(bool notify);
  void Changed();
  void Insert(std::string_view typed);
  void DeleteSelection();
  void Backspace();
  void ForwardDelete();
  void MoveCaret(std::size_t to, bool extend);
  [[nodiscard]] bool HasSelection() const { return caret_ != anchor_; }
  [[nodiscard]] bool KeyTriggered(int scancode, double now);
  void RefreshDisplay();
  [[nodiscard]] std::size_t DisplayOffset(std::size_t textOffset) const;
  [[nodiscard]] std::size_t TextOffset(std::size_t displayOffset) const;
  [[nodiscard]] std::size_t OffsetAtScreen(Vector2 screen);
  void StartTextInput();
  void StopTextInput();

  std::string text_;
  std::string original_;
  std::string display_;
  std::size_t caret_ = 0;  // bytes into text_, on character boundaries
  std::size_t anchor_ = 0;
  std::size_t drawStart_ = 0;  // bytes into display_
  std::size_t drawEnd_ = 0;
  uint64_t version_ = 1;
  uint64_t windowVersion_ = 0;
  std::size_t windowCaret_ = SIZE_MAX;
  float windowWidth_ = -1.0f;
  int64_t activatedFrame_ = -1;
  double blinkStart_ = 0.0;
  int repeatKey_ = 0;
  double repeatAt_ = 0.0;
  bool focused_ = false;
  bool startedTextInput_ = false;
};

}  // namespace dw::ui
