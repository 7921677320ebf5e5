/*
 * Turns a bound call of a control's event into JSON and back. Reading fills the call member by
 * member and then checks that the target can answer the method; writing puts out the same two
 * members.
 */
#include "platform/ui/UiEventFields.hpp"

#include "platform/engine/Behaviour.hpp"

namespace dw::ui {
namespace {
bool AnswersMessage(const GameObject& target, const std::string& method) {
  for (const auto& component : target.components())
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && behaviour->HasMessage(method))
      return true;
  return false;
}
}  // namespace

void ReadValue(const Json& in, PersistentCall& out, FieldContext& context) {
  if (!in.is_object()) {
    context.Error(std::string("expected {\"target\": object path, \"method\": name}, got ") + JsonKind(in));
    return;
  }
  // The members may come in either order, so the check that needs both of them waits until the
  // loop is done.
  for (auto it = in.begin(); it != in.end(); ++it) {
    FieldContext::Scope member(context, it.key());
    if (it.key() == "target")
      ::dw::ReadValue(it.value(), out.target, context);
    else if (it.key() == "method")
      ::dw::ReadValue(it.value(), out.method, context);
    else
      context.Unknown(it.key());
  }
  if (out.method.empty()) {
    context.Error("a bound call needs a \"method\"");
    return;
  }
  // A target that resolves to no object skips this check. The call keeps the values it has read
  // even when nothing on the target answers.
  if (const GameObject* target = out.target.Get(); target && !AnswersMessage(*target, out.method))
    context.Error("nothing on '" + ObjectPath(*target) + "' answers the message '" + out.method + "'");
}

void WriteValue(Json& out, const PersistentCall& call, FieldContext& context) {
  out = Json::object();
  {
    FieldContext::Scope member(context, "target");
    ::dw::WriteValue(out["target"], call.target, context);
  }
  out["method"] = call.method;
}

}  // namespace dw::ui
