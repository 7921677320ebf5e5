#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.hpp"
#include "platform/render/AnimatorController.hpp"

namespace dw {

class AnimatedVisual;

/// Plays an animator controller on its object: each frame, after every Update, it advances the current state's
/// clip (sprite frames, curves, events) and takes the first transition whose conditions hold. Setting a
/// parameter the controller lacks does nothing. A clip event calls the named message on the object's behaviours.
class Animator : public Behaviour {
 public:
  DASHWELL_COMPONENT(Animator)
  /// Which clock drives the animation.
  enum class UpdateMode { GameTime, RealTime };

  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {}
  /// Copies settings only: the copy starts in its controller's default state.
  Animator(const Animator& other);

  UpdateMode updateMode = UpdateMode::GameTime;
  /// Multiplies every state's speed.
  float speed = 1.0f;

  [[nodiscard]] const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  /// Swaps the animation set: parameters take their defaults and the default state starts (nullptr stops).
  void SetController(std::shared_ptr<const AnimatorController> controller);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  [[nodiscard]] bool GetBool(std::string_view name) const;
  [[nodiscard]] float GetFloat(std::string_view name) const;
  [[nodiscard]] int GetInteger(std::string_view name) const;
  [[nodiscard]] bool HasParameter(std::string_view name) const;

  /// Jumps to a state at a point of its clip (in plays: 0.5 is halfway through the first).
  void Play(std::string_view state, float normalizedTime = 0.0f);
  [[nodiscard]] bool IsInState(std::string_view state) const;
  /// The current state's name, or an empty string without a controller.
  [[nodiscard]] const std::string& currentStateName() const;
  /// Plays of the current state's clip so far (1.5: halfway through the second play).
  [[nodiscard]] float normalizedTime() const;

  /// Advances the animation by `seconds` (the engine does it once per frame; exposed for tools and tests).
  void Advance(float seconds);

  void OnEnable() override;

 private:
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  Routine Run();
  void Reset();
  void Enter(int state, float time);
  [[nodiscard]] Value* Find(std::string_view name, AnimatorParameterType type);
  [[nodiscard]] const Value* Find(std::string_view name, AnimatorParameterType type) const;
  [[nodiscard]] bool Holds(const AnimatorController::Transition& t, float before, float after) const;
  bool TakeTransition(float before, float after);
  bool FireEvents(float before, float after);
  void Apply();
  AnimatedVisual* Visual(const std::string& path);
  Transform* Target(const std::string& path);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  int state_ = -1;
  float time_ = 0.0f;
  bool entered_ = false;
  RoutineHandle routine_;
  std::vector<std::string> unheard_;  // events nobody received, logged once each
};

}  // namespace dw
