#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Scene.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEventFields.hpp"

namespace dw::ui {

class Canvas;
class Image;
class RectTransform;
class Text;
class Toggle;

/// One choice of a drop-down.
struct OptionData {
  std::string text;
  std::shared_ptr<const Sprite> image;

  template <class V>
  void Fields(V& v) {
    v("text", text);
    v("image", image);
  }
};

/// A choice among options: the caption shows the chosen one; a click or submit opens the list (a copy of the list
/// template, one item per option) on top of everything else, with a blocker behind it that closes it when the
/// pointer lands anywhere else. The list template is an inactive child holding a toggle (the item) with a text (its
/// label); choosing an item sets the value and closes the list. Cancel closes it too.
class Dropdown : public Selectable, public PointerClickHandler, public SubmitHandler, public CancelHandler {
 public:
  DASHWELL_COMPONENT(Dropdown)
  Dropdown() = default;
  Dropdown(const Dropdown& other);

  /// The inactive list the open list is copied from.
  Ref<RectTransform> listTemplate;
  Ref<Text> captionText;
  Ref<Image> captionImage;
  std::vector<OptionData> options;
  /// The canvas order the open list draws at (its blocker draws just under it).
  int listSortingOrder = 30000;
  /// Runs with the new value when the choice changes.
  UiEvent<int> onValueChanged;

  template <class V>
  void Fields(V& v) {
    Selectable::Fields(v);
    v("listTemplate", listTemplate);
    v("captionText", captionText);
    v("captionImage", captionImage);
    v("options", options);
    v("listSortingOrder", listSortingOrder);
    v("value", value_);
    v("onValueChanged", onValueChanged);
  }
  /// A value read from a file is kept within the options.
  void AfterRead();

  [[nodiscard]] int value() const { return value_; }
  /// Chooses option `index` (kept within the options) and tells `onValueChanged` when it changes.
  void SetValue(int index);
  void SetValueQuietly(int index);
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  /// Shows the chosen option in the caption.
  void ShowChosenOption();

  /// Opens the list.
  void Show();
  /// Closes the list (its objects go at the end of the frame).
  void Hide();
  [[nodiscard]] bool IsExpanded() const { return static_cast<bool>(list_); }

  void Start() override;
  void OnDisable() override;
  void OnPointerClick(PointerInfo& data) override;
  void OnSubmit(EventInfo& data) override;
  void OnCancel(EventInfo& data) override;
  void VisitRefs(RefVisitor& visitor) override;

 private:
  void Set(int index, bool notify);
  void OnSelectItem(int index);
  // The steps of Show: the list from its template, one item per option, and the blocker that closes the list
  // on a click beside it.
  GameObject& MakeList(Scene& scene, RectTransform& source) const;
  std::vector<Toggle*> AddItems(Scene& scene, GameObject& itemTemplate, const RectTransform& itemRect);
  GameObject& AddBlocker(Scene& scene, Canvas& root);

  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
  int value_ = 0;
};

/// Sits on each item of an open drop-down list: cancel on an item closes the list.
class DropdownItem : public Component, public CancelHandler {
 public:
  DASHWELL_COMPONENT(DropdownItem)
  Ref<Dropdown> dropdown;
  template <class V>
  void Fields(V& v) {
    v("dropdown", dropdown);
  }
  void OnCancel(EventInfo& data) override;
  void VisitRefs(RefVisitor& visitor) override { visitor(dropdown); }
};

}  // namespace dw::ui
