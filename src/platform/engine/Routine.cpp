#include "Routine.hpp"

#include <exception>

#include "Behaviour.hpp"
#include "Engine.hpp"
#include "Log.hpp"

namespace dw {
namespace {
constexpr double kTimeEpsilon = 1e-6;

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
  const RoutineHandle handle{slot.index, slot.generation};
  Resume(slot);
  return handle;
}

void RoutineScheduler::Resume(RoutineSlot& slot) {
  slot.running = true;
  slot.wait = RoutineWait::Running;
  slot.current.resume();
  slot.running = false;
  if (slot.wait == RoutineWait::Done || slot.stopped) Finish(slot);
}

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

void RoutineScheduler::ResumeAfterFixedStep() {
  const uint64_t phase = ++phase_;
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineSlot* s = active_[i];
    if (s->inUse && !s->stopped && s->wait == RoutineWait::FixedStep && s->phase < phase) Resume(*s);
  }
  Compact();
}

void RoutineScheduler::ResumeAfterUpdate(int64_t frameCount, double gameTime, double realTime) {
  ++phase_;
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineSlot* s = active_[i];
    if (!s->inUse || s->stopped || s->stamp >= frameCount) continue;
    bool due = false;
    switch (s->wait) {
      case RoutineWait::NextFrame: due = true; break;
      case RoutineWait::GameSeconds: due = gameTime + kTimeEpsilon >= s->until; break;
      case RoutineWait::RealSeconds: due = realTime + kTimeEpsilon >= s->until; break;
      case RoutineWait::Until: {
        bool ready = true;
        try {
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

void RoutineScheduler::ResumeAtEndOfFrame() {
  const uint64_t phase = ++phase_;
  const std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineSlot* s = active_[i];
    if (s->inUse && !s->stopped && s->wait == RoutineWait::EndOfFrame && s->phase < phase) Resume(*s);
  }
  Compact();
}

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
