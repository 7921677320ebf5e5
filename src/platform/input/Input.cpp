/*
 * Answers each query by looking up the current input module and passing the question on. Nothing
 * is cached here, so a module that comes or goes between two calls is noticed at once. Without a
 * module the answers are neutral: false, 0, a default position, empty text or nullptr. Button
 * names go to the main player, while keys, mouse and touches are read from the module itself.
 */
#include "platform/input/Input.hpp"

#include "platform/input/InputModule.hpp"

namespace dw {

bool Input::GetButton(std::string_view b) {
  return Services::Find<InputModule>() && Services::Find<InputModule>()->mainPlayer().GetButton(b);
}
bool Input::GetButtonDown(std::string_view b) {
  return Services::Find<InputModule>() && Services::Find<InputModule>()->mainPlayer().GetButtonDown(b);
}
bool Input::GetButtonUp(std::string_view b) {
  return Services::Find<InputModule>() && Services::Find<InputModule>()->mainPlayer().GetButtonUp(b);
}
bool Input::GetKey(int k) { return Services::Find<InputModule>() && Services::Find<InputModule>()->GetKey(k); }
bool Input::GetKeyDown(int k) { return Services::Find<InputModule>() && Services::Find<InputModule>()->GetKeyDown(k); }
bool Input::GetKeyUp(int k) { return Services::Find<InputModule>() && Services::Find<InputModule>()->GetKeyUp(k); }
Vector2 Input::mousePosition() {
  return Services::Find<InputModule>() ? Services::Find<InputModule>()->pointerPosition() : Vector2{};
}
bool Input::GetMouseButton(int b) {
  return Services::Find<InputModule>() && Services::Find<InputModule>()->GetMouseButton(b);
}
bool Input::GetMouseButtonDown(int b) {
  return Services::Find<InputModule>() && Services::Find<InputModule>()->GetMouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) {
  return Services::Find<InputModule>() && Services::Find<InputModule>()->GetMouseButtonUp(b);
}
int Input::touchCount() { return Services::Find<InputModule>() ? Services::Find<InputModule>()->touchCount() : 0; }
const std::string& Input::inputString() {
  // Static because a reference is returned: a local string would be gone before the caller read
  // it.
  static const std::string none;
  return Services::Find<InputModule>() ? Services::Find<InputModule>()->inputString() : none;
}
// The player belongs to the module and is destroyed when a new player list is loaded, so look it
// up again rather than keep the pointer.
InputPlayer* Input::GetPlayer(int id) {
  return Services::Find<InputModule>() ? Services::Find<InputModule>()->FindPlayer(id) : nullptr;
}

}  // namespace dw
