/*
 * Forwards each query to InputModule::Current(), looked up again on every call, and answers false,
 * zero, an empty string or nullptr when no module exists. Nothing is cached here, so the answers
 * follow whichever module is current. Named buttons go through player 0, while keys, mouse,
 * touches and text come from the module itself.
 */
#include "platform/input/Input.hpp"

#include "platform/input/InputModule.hpp"

namespace dw {

bool Input::GetButton(std::string_view b) {
  return InputModule::Current() && InputModule::Current()->mainPlayer().GetButton(b);
}
bool Input::GetButtonDown(std::string_view b) {
  return InputModule::Current() && InputModule::Current()->mainPlayer().GetButtonDown(b);
}
bool Input::GetButtonUp(std::string_view b) {
  return InputModule::Current() && InputModule::Current()->mainPlayer().GetButtonUp(b);
}
bool Input::GetKey(int k) { return InputModule::Current() && InputModule::Current()->GetKey(k); }
bool Input::GetKeyDown(int k) { return InputModule::Current() && InputModule::Current()->GetKeyDown(k); }
bool Input::GetKeyUp(int k) { return InputModule::Current() && InputModule::Current()->GetKeyUp(k); }
Vector2 Input::mousePosition() {
  return InputModule::Current() ? InputModule::Current()->pointerPosition() : Vector2{};
}
bool Input::GetMouseButton(int b) { return InputModule::Current() && InputModule::Current()->GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) {
  return InputModule::Current() && InputModule::Current()->GetMouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) { return InputModule::Current() && InputModule::Current()->GetMouseButtonUp(b); }
int Input::touchCount() { return InputModule::Current() ? InputModule::Current()->touchCount() : 0; }
// Returns a reference, so the fallback is a static that outlives the call. The module's own string
// gets new contents at the next PollInput; copy it to keep it longer.
const std::string& Input::inputString() {
  static const std::string none;
  return InputModule::Current() ? InputModule::Current()->inputString() : none;
}
InputPlayer* Input::GetPlayer(int id) {
  return InputModule::Current() ? InputModule::Current()->FindPlayer(id) : nullptr;
}

}  // namespace dw
