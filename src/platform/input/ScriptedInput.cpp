#include "platform/input/ScriptedInput.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"
#include "platform/input/Keys.hpp"

namespace dw {

void ScriptedInput::Schedule(int64_t frame, std::string_view button, int player, bool press) {
  const int index = buttons::IndexOf(button);
  if (index < 0) {
    Log::Warning("input: a script names no button '", button, "'");
    return;
  }
  // Keep frame order, and the order of scheduling within a frame.
  auto at =
      std::upper_bound(events_.begin(), events_.end(), frame, [](int64_t f, const Event& e) { return f < e.frame; });
  events_.insert(at, Event{frame, index, player, press});
}

}  // namespace dw
