/*
 * Keeps a list of calls by method name and runs those that have come due. Owners are stored by id
 * and resolved at call time, so a call whose owner is gone is dropped. Cancelling only sets a
 * flag; entries leave the list at the end of RunDue, which keeps its indexes valid while called
 * methods cancel or schedule.
 */
#include "Invoker.hpp"

#include <algorithm>

#include "Behaviour.hpp"
#include "Engine.hpp"
#include "Log.hpp"

namespace dw {

void Invoker::Schedule(const Behaviour& owner, std::string_view method, float delay, float repeatRate) {
  const Clock& c = Engine::Get().clock();
  pending_.push_back({owner.Id(), std::string(method), c.time + std::max(0.0f, delay), repeatRate, c.frameCount, false});
}

void Invoker::Cancel(const Behaviour& owner, std::string_view method) {
  for (Call& call : pending_)
    if (call.owner == owner.Id() && call.method == method) call.cancelled = true;
}

void Invoker::CancelAll(const Behaviour& owner) {
  for (Call& call : pending_)
    if (call.owner == owner.Id()) call.cancelled = true;
}

bool Invoker::IsPending(const Behaviour& owner, std::string_view method) const {
  return std::any_of(pending_.begin(), pending_.end(), [&](const Call& call) {
    return !call.cancelled && call.owner == owner.Id() && call.method == method;
  });
}

void Invoker::RunDue(int64_t frameCount, double gameTime) {
  // Calls scheduled while running wait for a later frame: the loop covers only those present now.
  const std::size_t n = pending_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The stamp keeps a zero-delay call from running in the frame that scheduled it.
    if (pending_[i].cancelled || pending_[i].stamp >= frameCount || gameTime + 1e-6 < pending_[i].due) continue;
    auto* owner = static_cast<Behaviour*>(Object::Resolve(pending_[i].owner));
    if (!owner || !owner->owner()) {
      pending_[i].cancelled = true;
      continue;
    }
    if (pending_[i].repeatRate > 0.0f) {
      // Counted from the old due time and run at most once a frame: due 1.0, rate 0.5 and game
      // time 2.1 runs now, then again next frame for 1.5.
      pending_[i].due += pending_[i].repeatRate;
    } else {
      pending_[i].cancelled = true;
    }
    const std::string method = pending_[i].method;  // the call may schedule more and move the vector
    if (!owner->CallMessage(method))
      Log::Warning("Invoke: ", owner->name(), ".", owner->TypeName(), " has no method named ", method);
  }
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [](const Call& c) { return c.cancelled; }),
                 pending_.end());
}

}  // namespace dw
