#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Coroutine.hpp"
#include "Object.hpp"

namespace dw {

class Behaviour;
struct RoutineSlot;

/// What a suspended routine is waiting for.
enum class RoutineWait : uint8_t { Running, NextFrame, EndOfFrame, FixedStep, GameSeconds, RealSeconds, Until, Done };

/// A timed behaviour written as a coroutine: `Routine Blink() { co_await WaitSeconds(0.5f); ... }`.
/// Start it with Behaviour::StartRoutine; a routine can `co_await` another routine to run it to its end.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = co::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineSlot* slot = nullptr;
    co::coroutine_handle<> parent;
    bool failed = false;

    Routine get_return_object() noexcept { return Routine{Handle::from_promise(*this)}; }
    co::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      co::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };

  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  /// Awaiting a routine runs it as a child: the parent resumes when the child ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  co::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

  /// Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() noexcept {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

/// Names a started routine so it can be stopped; reads as finished once it has ended.
struct RoutineHandle {
  uint32_t index = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
};

/// Waits this many seconds of game time (stands still while the time scale is 0).
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
/// Waits this many seconds of real time, whatever the time scale.
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
/// Waits until the next frame, after its Update.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
/// Waits until the end of this frame, after rendering.
struct WaitFrameEnd {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
/// Waits until after the next physics step.
struct WaitPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
/// Waits until the condition holds; checked once per frame after Update, from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};

/// The engine's table of running routines, resumed at the points of the frame their waits name.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;

  RoutineHandle Start(Behaviour& owner, std::string_view name, Routine routine);
  void Stop(RoutineHandle handle);
  void Stop(const Behaviour& owner, std::string_view name);
  void StopAll(const Behaviour& owner);
  [[nodiscard]] bool IsRunning(RoutineHandle handle) const;
  [[nodiscard]] std::size_t RunningCount() const { return live_; }
  /// Counts resume passes, so a routine that waits during a pass is not resumed by that same pass.
  [[nodiscard]] uint64_t Phase() const { return phase_; }

  /// Frame points: after each physics step, after Update, at the end of the frame.
  void ResumeAfterFixedStep();
  void ResumeAfterUpdate(int64_t frameCount, double gameTime, double realTime);
  void ResumeAtEndOfFrame();

 private:
  RoutineSlot& Allocate();
  void Resume(RoutineSlot& slot);
  void Finish(RoutineSlot& slot);
  void Compact();

  std::vector<std::unique_ptr<RoutineSlot>> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> releasedSlots_;
  std::vector<RoutineSlot*> active_;
  std::size_t live_ = 0;
  uint64_t phase_ = 1;
  bool needsCompact_ = false;
};

/// One routine's bookkeeping: the frame to resume, its owner and what it waits for.
struct RoutineSlot {
  co::coroutine_handle<> root;
  co::coroutine_handle<> current;
  ObjectId owner;
  std::string name;
  std::function<bool()> condition;
  RoutineWait wait = RoutineWait::Done;
  double until = 0.0;
  int64_t stamp = 0;
  uint64_t phase = 0;
  uint32_t index = 0;
  uint32_t generation = 1;
  bool stopped = false;
  bool running = false;
  bool inUse = false;
};

}  // namespace dw
