/*
 * Runs a small state machine whose states play clips. Once a frame a routine hands the elapsed
 * time to Advance, which fires the clip events passed, then looks for a transition, then writes
 * the picture, colour and transform values of whichever state is current by then. The controller
 * is shared and only read; what differs per object is kept here: the state index, the time spent
 * in it, and one value per parameter, matched to the controller's list by index. Reset rebuilds
 * these when the controller changes, since old indices mean nothing in a new one.
 */
#include "platform/render/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/AnimatedVisual.hpp"

namespace dw {
namespace {
// currentStateName returns a reference, so the name for "no state" has to outlive the call.
const std::string kNoState;
// Clip times add up frame by frame in floats: a time reached within this much counts as reached.
constexpr float kTimeSlack = 1e-5f;
using Type = AnimatorParameterType;
using Mode = AnimatorController::ConditionMode;
}  // namespace

// The routine handle is left out on purpose: with the original's handle, OnEnable would find a
// running routine and never start one for the copy.
Animator::Animator(const Animator& other)
    : Behaviour(other), updateMode(other.updateMode), speed(other.speed), controller_(other.controller_) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Reset();
}

void Animator::Reset() {
  values_.clear();
  state_ = -1;
  time_ = 0.0f;
  // state_ stays -1 here, which Advance takes as nothing to play.
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  if (!controller_->states().empty()) Enter(controller_->defaultState(), 0.0f);
}

void Animator::OnEnable() {
  // Enabling again starts the animation set over, as a fresh animator would.
  Reset();
  // A loop that is still running is kept; a second one would advance the clip twice per frame.
  if (!Engine::Get().routines().IsRunning(routine_)) routine_ = StartRoutine(Run());
}

Routine Animator::Run() {
  // The loop has no end of its own. While the object is disabled it keeps waiting without
  // advancing, so the clip holds its place.
  for (;;) {
    co_await NextFrame{};
    if (enabledInTree()) Advance(updateMode == UpdateMode::RealTime ? Time::RealDeltaTime() : Time::DeltaTime());
  }
}

// Gives nullptr for an unknown name and also for a type mismatch, so SetBool on a trigger changes
// nothing and GetFloat on an int gives 0.
Animator::Value* Animator::Find(std::string_view name, Type type) {
  if (!controller_) return nullptr;
  const int i = controller_->FindParameter(name);
  if (i < 0 || controller_->parameters()[static_cast<std::size_t>(i)].type != type) return nullptr;
  return &values_[static_cast<std::size_t>(i)];
}

const Animator::Value* Animator::Find(std::string_view name, Type type) const {
  return const_cast<Animator*>(this)->Find(name, type);
}

// A trigger stays set until a transition that tests it is taken, ResetTrigger clears it, or Reset
// restores the defaults.
void Animator::SetTrigger(std::string_view name) {
  if (Value* v = Find(name, Type::Trigger)) v->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = Find(name, Type::Trigger)) v->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = Find(name, Type::Bool)) v->b = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = Find(name, Type::Float)) v->f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = Find(name, Type::Int)) v->i = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Value* v = Find(name, Type::Bool);
  return v && v->b;
}
float Animator::GetFloat(std::string_view name) const {
  const Value* v = Find(name, Type::Float);
  return v ? v->f : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
  const Value* v = Find(name, Type::Int);
  return v ? v->i : 0;
}
bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    Log::Warning("animator: '", gameObject().name, "' has no state '", state, "' to play");
    return;
  }
  // Plays become seconds: 0.5 in a state of 0.8 s starts at 0.4 s. Playing the current state
  // restarts it; parameters and set triggers are kept.
  Enter(index, normalizedTime * controller_->states()[static_cast<std::size_t>(index)].length());
}

bool Animator::IsInState(std::string_view state) const { return state_ >= 0 && currentStateName() == state; }

const std::string& Animator::currentStateName() const {
  return state_ >= 0 ? controller_->states()[static_cast<std::size_t>(state_)].name : kNoState;
}

float Animator::normalizedTime() const {
  return state_ >= 0 ? time_ / controller_->states()[static_cast<std::size_t>(state_)].length() : 0.0f;
}

// Marks the state as just entered, so that the next Advance also reaches events at the start time.
// The pose is shown at once, but only with an owner, since Apply works through its transform.
void Animator::Enter(int state, float time) {
  state_ = state;
  time_ = time;
  entered_ = true;
  if (owner()) Apply();
}

void Animator::Advance(float seconds) {
  if (state_ < 0) return;
  // This reference points into the controller, which an event may replace, so it is not used after
  // FireEvents.
  const auto& state = controller_->states()[static_cast<std::size_t>(state_)];
  // The first advance in a state also reaches the events at its very start.
  const float before = entered_ ? time_ - 2.0f * kTimeSlack : time_;
  entered_ = false;
  time_ += seconds * speed * state.speed;
  // After a false, the interval no longer belongs to the current state, so testing its exit times
  // against it would be wrong.
  if (!FireEvents(before, time_)) return;
  // Events come before transitions, so a trigger set by an event can be used in the same advance;
  // Apply comes last, so a new state shows its first frame without delay.
  TakeTransition(before, time_);
  Apply();
}

bool Animator::FireEvents(float before, float after) {
  const int state = state_;
  // Paused or backward time calls no events, yet returns true so that transitions are still
  // tested.
  if (after <= before) return true;
  if (const auto& now = controller_->states()[static_cast<std::size_t>(state)].clip; !now || now->events.empty())
    return true;
  // An event may swap the controller: this one is kept alive while its events are read.
  const auto controller = controller_;
  const auto& clip = controller->states()[static_cast<std::size_t>(state)].clip;
  const float length = clip->length;
  // Every play the interval (before, after] passes through calls the events in it, in order.
  const long firstPlay = clip->loop && length > 0.0f ? static_cast<long>(std::floor(before / length)) : 0;
  const long lastPlay = clip->loop && length > 0.0f ? static_cast<long>(std::floor((after + kTimeSlack) / length)) : 0;
  for (long play = firstPlay; play <= lastPlay; ++play) {
    const float offset = clip->loop ? static_cast<float>(play) * length : 0.0f;
    for (const AnimationEvent& e : clip->events) {
      const float at = offset + e.time;
      // The slack is on both ends so that an event fires once: one at 0.3 fires when time reaches
      // 0.299995, and the next advance, starting there, skips it.
      if (at <= before + kTimeSlack || at > after + kTimeSlack) continue;
      bool heard = false;
      SafeCall(*this, "AnimationEvent", [&] { heard = gameObject().CallMessage(e.function); });
      if (!heard && std::find(unheard_.begin(), unheard_.end(), e.function) == unheard_.end()) {
        unheard_.push_back(e.function);
        Log::Warning("animator: no behaviour of '", gameObject().name, "' receives the event '", e.function, "'");
      }
      // The event may have stopped, swapped or moved this animator: the rest of this advance is void.
      if (!enabledInTree() || controller_ != controller || state_ != state) return false;
    }
  }
  return true;
}

// The exit time, if there is one, and all conditions must hold in the same advance. With neither,
// the transition is taken at once.
bool Animator::Holds(const AnimatorController::Transition& t, float before, float after) const {
  if (t.hasExitTime) {
    const auto& state = controller_->states()[static_cast<std::size_t>(state_)];
    const float length = state.length();
    const float from = before / length, to = after / length;
    const bool looping = state.clip && state.clip->loop;
    // On a looping clip an exit time below one play is passed again on every play.
    const float slack = kTimeSlack / length;
    // With exit time 0.75, going from 1.7 to 1.8 plays crosses it: floor(0.95) is 0 and
    // floor(1.05) is 1. If the conditions fail then, the next chance is one play later. In the
    // other case the test stays true once reached, so conditions may come true afterwards.
    const bool passed = looping && t.exitTime < 1.0f
                            ? std::floor(from - t.exitTime + slack) < std::floor(to - t.exitTime + slack)
                            : to + slack >= t.exitTime;
    if (!passed) return false;
  }
  for (const auto& c : t.conditions) {
    const Value& v = values_[static_cast<std::size_t>(c.parameter)];
    const Type type = controller_->parameters()[static_cast<std::size_t>(c.parameter)].type;
    const float number = type == Type::Int ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case Mode::If: ok = v.b; break;
      case Mode::IfNot: ok = !v.b; break;
      case Mode::Greater: ok = number > c.threshold; break;
      case Mode::Less: ok = number < c.threshold; break;
      // The threshold is cut to a whole number: 2.7 compares as 2.
      case Mode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
      case Mode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::TakeTransition(float before, float after) {
  // Transitions from any state come first, then the current state's, each in the order the data gives.
  for (const bool fromAny : {true, false}) {
    for (const auto& t : controller_->transitions()) {
      if (fromAny != (t.from < 0) || (!fromAny && t.from != state_)) continue;
      // Otherwise a condition that stays true would restart the state on every advance.
      if (fromAny && t.to == state_ && !t.canTransitionToSelf) continue;
      if (!Holds(t, before, after)) continue;
      // Triggers are used up only now that the whole transition holds; one that was refused leaves
      // them set for later.
      for (const auto& c : t.conditions)
        if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == Type::Trigger)
          values_[static_cast<std::size_t>(c.parameter)].b = false;
      state_ = t.to;
      // Time left over from the old state is dropped. Enter is not needed, as Advance calls Apply
      // right after.
      time_ = 0.0f;
      entered_ = true;
      return true;
    }
  }
  return false;
}

Transform* Animator::Target(const std::string& path) {
  if (path.empty()) return &transform();
  return transform().Find(path);
}

// The search below the object is for the empty path only; a named child without a visual gives
// nullptr, and the caller skips it.
AnimatedVisual* Animator::Visual(const std::string& path) {
  Transform* target = Target(path);
  if (!target) return nullptr;
  if (auto* visual = target->gameObject().GetComponent<AnimatedVisual>()) return visual;
  return path.empty() ? target->gameObject().GetComponentInChildren<AnimatedVisual>(true) : nullptr;
}

// Needs a current state. What the clip does not drive, or a state without a clip, keeps the values
// last written.
void Animator::Apply() {
  const auto& clip = controller_->states()[static_cast<std::size_t>(state_)].clip;
  if (!clip) return;
  const float t = clip->LocalTime(time_);
  if (const auto* frame = clip->FrameAt(t))
    if (AnimatedVisual* visual = Visual(clip->spritePath)) visual->SetAnimatedSprite(*frame);
  for (const AnimationCurve& curve : clip->curves) {
    const float value = curve.Evaluate(t);
    // The branches rely on the order of AnimatedProperty: positions, scales, rotation, then
    // colours. A new value must keep these groups together.
    if (curve.property >= AnimatedProperty::ColorR) {
      AnimatedVisual* visual = Visual(curve.path);
      if (!visual) continue;
      // Read, change one channel, write back: curves on other channels of the same visual keep
      // their result.
      Color c = visual->AnimatedColor();
      float* channels[] = {&c.r, &c.g, &c.b, &c.a};
      *channels[static_cast<int>(curve.property) - static_cast<int>(AnimatedProperty::ColorR)] = value;
      visual->SetAnimatedColor(c);
      continue;
    }
    Transform* target = Target(curve.path);
    if (!target) continue;
    // Tested before the scale branch, where Rotation would give index 3 in an array of three.
    if (curve.property == AnimatedProperty::Rotation) {
      target->SetLocalRotation(value);
    } else if (curve.property <= AnimatedProperty::PositionZ) {
      Vector3 p = target->localPosition();
      // The distance from PositionX picks the axis: PositionY gives 1, which is p.y.
      float* axes[] = {&p.x, &p.y, &p.z};
      *axes[static_cast<int>(curve.property) - static_cast<int>(AnimatedProperty::PositionX)] = value;
      target->SetLocalPosition(p);
    } else {
      Vector3 s = target->localScale();
      float* axes[] = {&s.x, &s.y, &s.z};
      *axes[static_cast<int>(curve.property) - static_cast<int>(AnimatedProperty::ScaleX)] = value;
      target->SetLocalScale(s);
    }
  }
}

}  // namespace dw
