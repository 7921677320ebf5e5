#pragma once
#include <vector>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

/// One stop of a form's Tab order.
struct ObjectTab {
  /// Whether the stop may take the selection.
  bool tabStop = true;
  /// The control to select (a text input, a drop-down, a button).
  Ref<GameObject> tabObject;

  template <class V>
  void Fields(V& v) {
    v("tabStop", tabStop);
    v("tabObject", tabObject);
  }
};

/// Moves a form's selection through its fields with Tab (Shift+Tab goes back): each press selects the next stop
/// that may take it and is shown, wrapping round after the last. Shared by the registration forms.
class TabOrder : public Behaviour {
 public:
  DASHWELL_COMPONENT(TabOrder)
  DASHWELL_FIELD_REFS

  /// The stops, in Tab order.
  std::vector<ObjectTab> objectTabs;
  /// The stop the first Tab selects.
  int startIndex = 0;
  /// The stop selected last; the next Tab starts its search after it.
  int targetIndex = -1;

  template <class V>
  void Fields(V& v) {
    v("objectTabs", objectTabs);
    v("startIndex", startIndex);
  }

  /// A form shown again starts from `startIndex`.
  void OnEnable() override;
  /// Tab or Shift+Tab going down this frame moves the selection.
  void Update() override;

  /// Selects the next stop that may take the selection and is shown, in the UI's event system; nothing when no stop
  /// qualifies (the search stops after one round). `step` is +1 forwards, -1 backwards.
  void SetCurrentTabObject(int step = 1);
};

}  // namespace dw
