#include "Routine.hpp"

#include <exception>

#include "Behaviour.hpp"
#include "Engine.hpp"
#include "Log.hpp"

// How routines resume. A routine runs on the caller's stack until its first wait, inside StartRoutine. After
// that the scheduler resumes it at the point of the frame its wait names (see Engine::RunFrame):
//   - after each physics step: waits for the physics step;
//   - after Update: the next frame, game or real seconds that have run out, conditions that hold;
//   - at the end of the frame, after rendering: waits for the end of the frame.
// Two rules keep a routine from being resumed twice for one wait:
//   - Each resume pass has a number (the phase). A wait records the number of the latest pass begun, and the
//     physics-step and end-of-frame passes resume only waits recorded before they began. A routine that waits
//     again for the same point while being resumed by that pass therefore waits for the next one.
//   - A wait also records the frame it began in, and the after-Update pass resumes only waits from an earlier
//     frame: NextFrame and the timed waits never resume in the frame they began, even a wait of 0 seconds.
// A pass visits the routines that were running when it began; one started during the pass has already run to
// its first wait, and is looked at from the next pass on.
// A routine that awaits another runs it in the same slot: the slot resumes the innermost frame, and when that
// one ends it hands over straight to its parent. An exception ends the whole chain: it is logged, the routine
// reads as finished and its frames are destroyed.

namespace dw {
namespace {
// Timed waits are due a little early rather than a frame late when the clock lands just short of the end.
constexpr double kTimeEpsilon = 1e-6;

// Records what the routine waits for, and when the wait began: the frame and the latest resume pass.
void Suspend(Routine::Handle h, RoutineWait wait) {
  RoutineSlot* slot = h.promise().slot;
  slot->wait = wait;
  slot->stamp = Engine::Get().clock().frameCount;
  slot->phase = Engine::Get().routines().Phase();
}

std::string OwnerName(const RoutineSlot& slot) {
  if (auto* owner = static_cast<Behaviour*>(Object::Resolve(slot.owner)); owner && owner->owner())
    return owner->name() + "." + owner->TypeName();
  return "(destroyed)";
}
}  // namespace

// A child that ends hands its slot back to its parent and resumes it at once; the root ending, or any frame
// failing, finishes the routine (the scheduler frees it when the resume returns).
co::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.parent && !p.failed) {
    p.slot->current = p.parent;
    return p.parent;
  }
  p.slot->wait = RoutineWait::Done;
  return co::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
  failed = true;
  const char* what = "unknown exception";
  std::string message;
  try {
    throw;
  } catch (const std::exception& e) {
    message = e.what();
    what = message.c_str();
  } catch (...) {
  }
  if (slot)
    Log::Error("exception in routine ", slot->name.empty() ? "(unnamed)" : slot->name, " of ", OwnerName(*slot), ": ",
               what);
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The child shares its parent's slot and becomes the frame the slot resumes; it starts at once.
co::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.parent = parent;
  child.slot = parent.promise().slot;
  child.slot->current = handle_;
  child.slot->wait = RoutineWait::Running;
  return handle_;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  Suspend(h, RoutineWait::GameSeconds);
  h.promise().slot->until = Engine::Get().clock().time + seconds;
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
  Suspend(h, RoutineWait::RealSeconds);
  h.promise().slot->until = Engine::Get().clock().realTime + seconds;
}
void NextFrame::await_suspend(Routine::Handle h) const noexcept { Suspend(h, RoutineWait::NextFrame); }
void WaitFrameEnd::await_suspend(Routine::Handle h) const noexcept { Suspend(h, RoutineWait::EndOfFrame); }
void WaitPhysicsStep::await_suspend(Routine::Handle h) const noexcept { Suspend(h, RoutineWait::FixedStep); }
void WaitUntil::await_suspend(Routine::Handle h) noexcept {
  Suspend(h, RoutineWait::Until);
  h.promise().slot->condition = std::move(condition);
}

RoutineScheduler::RoutineScheduler() {
  slots_.reserve(1024);
  active_.reserve(1024);
  freeSlots_.reserve(1024);
  releasedSlots_.reserve(1024);
}

// Destroying a root frame also destroys the child Routine objects held in it, and with them their
// frames.
RoutineScheduler::~RoutineScheduler() {
  for (auto& slot : slots_)
    if (slot->inUse && slot->root) slot->root.destroy();
}

RoutineSlot& RoutineScheduler::Allocate() {
  RoutineSlot* slot;
  if (!freeSlots_.empty()) {
    slot = slots_[freeSlots_.back()].get();
    freeSlots_.pop_back();
  } else {
    // Slots are allocated singly because active_ and the promises keep raw pointers to them, which
    // must survive slots_ growing.
    slots_.push_back(std::make_unique<RoutineSlot>());
    slot = slots_.back().get();
    slot->index = static_cast<uint32_t>(slots_.size() - 1);
  }
  slot->inUse = true;
  slot->stopped = false;
  slot->running = false;
  slot->wait = RoutineWait::Running;
  ++live_;
  return *slot;
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, std::string_view name, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  RoutineSlot& slot = Allocate();
  slot.root = h;
  slot.current = h;
  slot.owner = owner.Id();
  slot.name.assign(name.data(), name.size());
  h.promise().slot = &slot;
  active_.push_back(&slot);
  ++owner.routineCount_;
  // Built before Resume: a routine that ends without waiting moves the generation on, and the
  // caller then gets a handle that already reads as finished.
  const RoutineHandle handle{slot.index, slot.generation};
  Resume(slot);
  return handle;
}

// Runs the routine until its next wait or its end. A routine stopped while it ran (by itself, or by code it
// called) is freed here, once it has suspended.
void RoutineScheduler::Resume(RoutineSlot& slot) {
  slot.running = true;
  slot.wait = RoutineWait::Running;
  slot.current.resume();
  slot.running = false;
  if (slot.wait == RoutineWait::Done || slot.stopped) Finish(slot);
}

// Ends the routine: its handles read as finished at once (the generation moves on), but the slot stays out of
// reuse until the pass under way is over, since that pass may still hold it in active_.
void RoutineScheduler::Finish(RoutineSlot& slot) {
  if (!slot.inUse) return;
  if (slot.running) {  // stopped from inside itself: freed once it suspends
    slot.stopped = true;
    return;
  }
  co::coroutine_handle<> root = slot.root;
  slot.root = {};
  slot.current = {};
  slot.inUse = false;
  slot.wait = RoutineWait::Done;
  slot.condition = nullptr;
  // Old handles stop matching; 0 is skipped because a RoutineHandle with generation 0 tests false.
  if (++slot.generation == 0) slot.generation = 1;
  if (auto* owner = static_cast<Behaviour*>(Object::Resolve(slot.owner))) --owner->routineCount_;
  --live_;
  releasedSlots_.push_back(slot.index);  // reusable once no pass holds the slot in active_
  needsCompact_ = true;
  if (root) root.destroy();  // may run destructors that stop other routines; our state is consistent
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle || handle.index >= slots_.size()) return;
  RoutineSlot& slot = *slots_[handle.index];
  if (slot.inUse && slot.generation == handle.generation) Finish(slot);
}

void RoutineScheduler::Stop(const Behaviour& owner, std::string_view name) {
  for (std::size_t i = 0; i < active_.size(); ++i) {
    RoutineSlot* s = active_[i];
    if (s && s->inUse && s->owner == owner.Id() && s->name == name) Finish(*s);
  }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  for (std::size_t i = 0; i < active_.size(); ++i) {
    RoutineSlot* s = active_[i];
    if (s && s->inUse && s->owner == owner.Id()) Finish(*s);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  if (!handle || handle.index >= slots_.size()) return false;
  const RoutineSlot& slot = *slots_[handle.index];
  return slot.inUse && slot.generation == handle.generation;
}

// Only waits that began before this pass: a routine that waits for the physics step again while resumed here
// waits for the next step. One that began waiting during this step's FixedUpdate resumes now.
void RoutineScheduler::ResumeAfterFixedStep() {
  // If this pass makes phase_ 6, a routine that waits again during it is stamped 6, and 6 < 6
  // fails, so it stays suspended until a later pass.
  const uint64_t phase = ++phase_;
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineSlot* s = active_[i];
    if (s->inUse && !s->stopped && s->wait == RoutineWait::FixedStep && s->phase < phase) Resume(*s);
  }
  Compact();
}

// Only waits from an earlier frame (their stamp), so what waits during this frame's Update or this pass goes on
// next frame at the earliest. A condition is asked once per frame; one that throws is logged and ends the wait.
void RoutineScheduler::ResumeAfterUpdate(int64_t frameCount, double gameTime, double realTime) {
  ++phase_;
  // The count is fixed up front, so routines started during the pass are not visited by it.
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineSlot* s = active_[i];
    // A wait begun in frame 100 is first looked at when frameCount is 101.
    if (!s->inUse || s->stopped || s->stamp >= frameCount) continue;
    bool due = false;
    switch (s->wait) {
      case RoutineWait::NextFrame: due = true; break;
      case RoutineWait::GameSeconds: due = gameTime + kTimeEpsilon >= s->until; break;
      case RoutineWait::RealSeconds: due = realTime + kTimeEpsilon >= s->until; break;
      case RoutineWait::Until: {
        bool ready = true;
        try {
          // A condition that throws a std::exception leaves ready true, so the routine goes on; an
          // empty condition never becomes due.
          ready = s->condition && s->condition();
        } catch (const std::exception& e) {
          Log::Error("exception in the wait condition of routine ", s->name, " of ", OwnerName(*s), ": ", e.what());
        }
        due = ready;
        break;
      }
      default: break;
    }
    if (due) Resume(*s);
  }
  Compact();
}

// As after a physics step: a wait that began during this frame, before this pass, ends now; one that begins
// during this pass waits for the end of the next frame.
void RoutineScheduler::ResumeAtEndOfFrame() {
  const uint64_t phase = ++phase_;
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineSlot* s = active_[i];
    if (s->inUse && !s->stopped && s->wait == RoutineWait::EndOfFrame && s->phase < phase) Resume(*s);
  }
  Compact();
}

// After a pass: drops finished routines from active_ and makes their slots reusable.
void RoutineScheduler::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  std::size_t out = 0;
  for (RoutineSlot* s : active_)
    if (s->inUse) active_[out++] = s;
  active_.resize(out);
  freeSlots_.insert(freeSlots_.end(), releasedSlots_.begin(), releasedSlots_.end());
  releasedSlots_.clear();
}

}  // namespace dw
