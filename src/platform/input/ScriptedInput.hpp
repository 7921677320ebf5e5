#pragma once
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace dw {

/// Presses and releases named buttons at given frames (Time::FrameCount numbering), for tests and the autopilot.
/// An event takes effect at the input poll of its frame, so a press at frame N reads as down during frame N.
class ScriptedInput {
 public:
  struct Event {
    int64_t frame;
    int button;
    int player;
    bool press;
  };
  /// Matches "now": applied at the next input poll, whatever its frame.
  static constexpr int64_t kNextPoll = std::numeric_limits<int64_t>::min();

  void PressAt(int64_t frame, std::string_view button, int player = 0) { Schedule(frame, button, player, true); }
  void ReleaseAt(int64_t frame, std::string_view button, int player = 0) { Schedule(frame, button, player, false); }
  /// Presses at the next input poll (this frame's if called before it, from FixedUpdate for instance).
  void Press(std::string_view button, int player = 0) { Schedule(kNextPoll, button, player, true); }
  void Release(std::string_view button, int player = 0) { Schedule(kNextPoll, button, player, false); }
  void Clear() { events_.clear(); }
  [[nodiscard]] bool empty() const { return events_.empty(); }

  /// Hands every event due at or before `frame` to `apply`, in order, and forgets it.
  template <class F>
  void TakeDue(int64_t frame, F&& apply) {
    std::size_t taken = 0;
    while (taken < events_.size() && events_[taken].frame <= frame) apply(events_[taken++]);
    if (taken > 0) events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(taken));
  }

 private:
  void Schedule(int64_t frame, std::string_view button, int player, bool press);
  std::vector<Event> events_;
};

}  // namespace dw
