/*
 * Forwards routines and delayed calls to the schedulers of the engine provided now, and keeps the
 * behaviour's named messages in its own table. HasMessage and CallMessage fill that table on first
 * use through EnsureMessages, then search it by name. DefineMessage holds each name once, so a
 * lookup can stop at its first match.
 */
#include "Behaviour.hpp"

#include "Engine.hpp"

namespace dw {

void LogHookFailure(const Component& component, const char* hook, const char* what) noexcept {
  // Building the strings can throw, and an exception leaving a noexcept function ends the program,
  // so a failed report is dropped.
  try {
    const std::string objectName = component.owner() ? component.name() : std::string("(detached)");
    Log::Error("exception in ", objectName, ".", component.TypeName(), ".", hook, ": ", what);
  } catch (...) {
  }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }

RoutineHandle Behaviour::StartRoutine(std::string_view name, Routine routine) {
  // An inactive or dying owner gets an empty handle, and the routine never reaches the scheduler.
  if (!gameObject().activeInTree() || gameObject().destroying()) {
    Log::Warning("routine ", name.empty() ? "(unnamed)" : name, " could not start: ", this->name(), " is inactive");
    return {};
  }
  return Engine::Get().routines().Start(*this, name, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { Engine::Get().routines().Stop(handle); }
void Behaviour::StopRoutine(std::string_view name) { Engine::Get().routines().Stop(*this, name); }
void Behaviour::StopAllRoutines() { Engine::Get().routines().StopAll(*this); }

void Behaviour::Invoke(std::string_view method, float delay, float repeatRate) {
  Engine::Get().invokes().Schedule(*this, method, delay, repeatRate);
}
void Behaviour::CancelInvoke(std::string_view method) { Engine::Get().invokes().Cancel(*this, method); }
void Behaviour::CancelInvoke() { Engine::Get().invokes().CancelAll(*this); }
bool Behaviour::IsInvoking(std::string_view method) const { return Engine::Get().invokes().IsPending(*this, method); }

void Behaviour::EnsureMessages() {
  if (messagesDeclared_) return;
  // Set before the call, so a lookup made inside DeclareMessages returns here instead of recursing
  // without end.
  messagesDeclared_ = true;
  DeclareMessages();
}

void Behaviour::DefineMessage(std::string name, std::function<void()> method) {
  auto shared = std::make_shared<const std::function<void()>>(std::move(method));
  // Defining a name twice leaves one entry with the second method, so a derived class can replace
  // a base's message.
  for (auto& [n, fn] : messages_) {
    if (n == name) {
      fn = std::move(shared);
      return;
    }
  }
  messages_.emplace_back(std::move(name), std::move(shared));
}

bool Behaviour::HasMessage(std::string_view method) {
  EnsureMessages();
  for (const auto& entry : messages_)
    if (entry.first == method) return true;
  return false;
}

bool Behaviour::CallMessage(std::string_view method) {
  EnsureMessages();
  for (std::size_t i = 0; i < messages_.size(); ++i) {
    if (messages_[i].first != method) continue;
    const std::shared_ptr<const std::function<void()>> fn = messages_[i].second;  // the call may redefine messages
    SafeCall(*this, messages_[i].first.c_str(), [&] { (*fn)(); });
    return true;
  }
  return false;
}

}  // namespace dw
