#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GameObject.hpp"
#include "Routine.hpp"
#include "SafeCall.hpp"

namespace dw {

class Collider2D;
struct CollisionInfo;

/// A component with per-frame hooks, routines, delayed calls and named messages: the base of game code.
class Behaviour : public Component {
 public:
  Behaviour() = default;
  /// Copies settings only: routines, delayed calls and messages belong to the original.
  Behaviour(const Behaviour& other) : Component(other) {}

  /// Called once, at the start of the first frame after the behaviour became active and enabled.
  virtual void Start() {}
  /// Called on every physics step (0.02 s of game time), before the physics world steps.
  virtual void FixedUpdate() {}
  /// Called once per frame.
  virtual void Update() {}
  /// Called once per frame after every Update and the routines.
  virtual void LateUpdate() {}

  /// Contact reports, delivered after the physics step to the behaviours of both objects.
  virtual void OnTriggerBegin(Collider2D& /*other*/) {}
  virtual void OnTriggerOngoing(Collider2D& /*other*/) {}
  virtual void OnTriggerEnd(Collider2D& /*other*/) {}
  virtual void OnCollisionBegin(const CollisionInfo& /*collision*/) {}
  virtual void OnCollisionOngoing(const CollisionInfo& /*collision*/) {}
  virtual void OnCollisionEnd(const CollisionInfo& /*collision*/) {}
  /// The window gained (true) or lost (false) the focus.
  virtual void OnFocusChanged(bool /*focused*/) {}

  [[nodiscard]] bool started() const { return started_; }

  /// Runs `routine` on this behaviour up to its first wait; it stops when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  /// As above, under a name that StopRoutine(name) can stop.
  RoutineHandle StartRoutine(std::string_view name, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  /// Calls the message `method` after `delay` seconds of game time (and every `repeatRate` seconds if > 0).
  void Invoke(std::string_view method, float delay, float repeatRate = 0.0f);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  [[nodiscard]] bool IsInvoking(std::string_view method) const;

  /// Calls the message `method` if this behaviour declares it; false otherwise.
  bool CallMessage(std::string_view method);
  [[nodiscard]] bool HasMessage(std::string_view method);

 protected:
  /// Override to declare the named messages (Invoke targets, animation events, CallMessage receivers).
  virtual void DeclareMessages() {}
  /// Declares one named message; call it from DeclareMessages.
  void DefineMessage(std::string name, std::function<void()> method);
  /// Declares a member function as a named message.
  template <class Self>
  void DefineMessage(std::string name, void (Self::*method)()) {
    Self* self = static_cast<Self*>(this);
    DefineMessage(std::move(name), [self, method] { (self->*method)(); });
  }

 private:
  friend class Scene;
  friend class RoutineScheduler;
  void EnsureMessages();
  // Shared, so a call holds its method alive without copying it (a member-function call does not fit in a
  // std::function's own room, and copying it would allocate on every call) while the call redefines messages.
  std::vector<std::pair<std::string, std::shared_ptr<const std::function<void()>>>> messages_;
  bool messagesDeclared_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  std::size_t activeSlot_ = 0;
  int routineCount_ = 0;  // running routines owned by this behaviour, so deactivation skips the search when 0
};

}  // namespace dw
