#pragma once
#include <array>

#include "RunnerMotion.hpp"

namespace dw::autopilot {

/// When to press and release the main action, in frames from the next one (0 is the next frame's input poll).
/// At most two jumps: a press, its release, a second press and its release.
class PressPlan {
 public:
  struct Event {
    int frame = 0;
    ButtonChange change = ButtonChange::None;
  };
  static constexpr int kMaxEvents = 4;

  /// Adds an event; events are kept in the order of their frames.
  void Add(int frame, ButtonChange change) {
    if (count_ == kMaxEvents || frame < 0) return;
    int i = count_++;
    for (; i > 0 && events_[static_cast<std::size_t>(i - 1)].frame > frame; --i)
      events_[static_cast<std::size_t>(i)] = events_[static_cast<std::size_t>(i - 1)];
    events_[static_cast<std::size_t>(i)] = {frame, change};
  }
  /// What the plan does at `frame`.
  [[nodiscard]] ButtonChange At(int frame) const {
    for (int i = 0; i < count_; ++i)
      if (events_[static_cast<std::size_t>(i)].frame == frame) return events_[static_cast<std::size_t>(i)].change;
    return ButtonChange::None;
  }
  /// The frame of the last event, -1 for a plan that touches nothing.
  [[nodiscard]] int lastFrame() const { return count_ == 0 ? -1 : events_[static_cast<std::size_t>(count_ - 1)].frame; }
  /// The frame of the first press, -1 when the plan presses nothing.
  [[nodiscard]] int firstPress() const {
    for (int i = 0; i < count_; ++i)
      if (events_[static_cast<std::size_t>(i)].change == ButtonChange::Press)
        return events_[static_cast<std::size_t>(i)].frame;
    return -1;
  }
  [[nodiscard]] int presses() const {
    int n = 0;
    for (int i = 0; i < count_; ++i) n += events_[static_cast<std::size_t>(i)].change == ButtonChange::Press ? 1 : 0;
    return n;
  }
  [[nodiscard]] bool empty() const { return count_ == 0; }
  /// The events in frame order.
  [[nodiscard]] int size() const { return count_; }
  [[nodiscard]] const Event& event(int i) const { return events_[static_cast<std::size_t>(i)]; }
  /// The same plan seen `frames` frames later: events already past are dropped.
  [[nodiscard]] PressPlan Later(int frames) const {
    PressPlan later;
    for (int i = 0; i < count_; ++i) {
      const Event& e = events_[static_cast<std::size_t>(i)];
      if (e.frame >= frames) later.Add(e.frame - frames, e.change);
    }
    return later;
  }

 private:
  std::array<Event, kMaxEvents> events_{};
  int count_ = 0;
};

}  // namespace dw::autopilot
