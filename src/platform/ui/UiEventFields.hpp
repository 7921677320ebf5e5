#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/ui/UiEvent.hpp"

// A control's event in scene and prefab files is the list of its bound calls, each the path of an object of the
// same file and the name of a message that the object's behaviours declare:
//
//   "onClick": [{"target": "PauseMenu", "method": "OnResumeButtonPress"}]
//
// A target that is not in the file, or a method nobody on the target answers, is logged with the file and the field
// when the file is read; the call is kept (it does nothing) so that nothing of the file is lost.

namespace dw::ui {

void ReadValue(const Json& in, PersistentCall& out, FieldContext& context);
void WriteValue(Json& out, const PersistentCall& call, FieldContext& context);
inline void VisitRefsIn(PersistentCall& call, RefVisitor& visitor) { visitor(call.target); }

template <class... Args>
void ReadValue(const Json& in, UiEvent<Args...>& out, FieldContext& context) {
  ::dw::ReadValue(in, out.savedCalls, context);
}

template <class... Args>
void WriteValue(Json& out, const UiEvent<Args...>& event, FieldContext& context) {
  ::dw::WriteValue(out, event.savedCalls, context);
}

template <class... Args>
void VisitRefsIn(UiEvent<Args...>& event, RefVisitor& visitor) {
  for (PersistentCall& call : event.savedCalls) visitor(call.target);
}

}  // namespace dw::ui
