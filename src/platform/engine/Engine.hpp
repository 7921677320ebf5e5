#pragma once
#include <memory>
#include <vector>

#include "EventBus.hpp"
#include "Invoker.hpp"
#include "Random.hpp"
#include "Routine.hpp"
#include "Scene.hpp"
#include "Services.hpp"
#include "Time.hpp"

namespace dw {

/// A service that plugs into the frame: physics, input, rendering, scene loading.
class EngineModule {
 public:
  virtual ~EngineModule() = default;
  /// Once per physics step, after every FixedUpdate: step the world and deliver contact reports.
  virtual void PhysicsStep(float /*dt*/) {}
  /// Once per frame before Update: read devices into the named buttons.
  virtual void PollInput() {}
  /// Once per frame after LateUpdate: draw the world camera, then the UI.
  virtual void Render() {}
  /// Once per frame after deferred destruction: a pending scene activation happens here.
  virtual void FrameEnd() {}
};

/// The engine: clocks, randomness, the event bus, routines and delayed calls, the current scene, and the
/// frame that runs them in a fixed order. An engine provides itself as a service while it lives, and again
/// while it runs a frame or tears its scene down, so the engine that runs is the one game code reaches.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;

  /// The engine provided now (`Services::Get<Engine>()`); asserts that one exists.
  static Engine& Get() { return Services::Get<Engine>(); }

  [[nodiscard]] Clock& clock() { return clock_; }
  [[nodiscard]] Random& random() { return random_; }
  [[nodiscard]] EventBus& events() { return events_; }
  [[nodiscard]] RoutineScheduler& routines() { return routines_; }
  [[nodiscard]] Invoker& invokes() { return invokes_; }
  [[nodiscard]] Scene& scene() { return *scene_; }

  /// Replaces the current scene: persistent objects move over, the rest of the old scene is torn down.
  void SetScene(std::unique_ptr<Scene> scene);

  /// Modules run in the order they were added; the engine does not own them.
  void AddModule(EngineModule& module);
  void RemoveModule(EngineModule& module);

  /// Runs one frame for `realDeltaSeconds` of real time.
  void RunFrame(double realDeltaSeconds);
  /// Reports a window focus change to every active behaviour.
  void SetFocus(bool focused);
  [[nodiscard]] bool focused() const { return focused_; }

  void RequestQuit() { quitRequested_ = true; }
  [[nodiscard]] bool quitRequested() const { return quitRequested_; }

  /// Managers that registered themselves as the scene's instance of their kind.
  [[nodiscard]] std::vector<ObjectId>& instances() { return instances_; }

 private:
  void Physics();
  /// By index: a module's hook may add or remove modules (a scene activated in FrameEnd wakes objects).
  template <class F>
  void ForEachModule(F&& f) {
    for (std::size_t i = 0; i < modules_.size(); ++i) f(*modules_[i]);
  }

  // Declared first so it outlives the scene's subscriptions.
  EventBus events_;
  Clock clock_;
  Random random_;
  RoutineScheduler routines_;
  Invoker invokes_;
  std::vector<EngineModule*> modules_;
  std::vector<ObjectId> instances_;
  std::unique_ptr<Scene> scene_;
  double fixedAccumulator_ = 0.0;
  ProvidedService<Engine> provided_{*this};
  bool focused_ = true;
  bool quitRequested_ = false;
};

/// Game-code shorthands on the current engine's scene.
inline GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr) {
  return Engine::Get().scene().Instantiate(original, parent);
}
inline void Destroy(GameObject& object, float delay = 0.0f) { Engine::Get().scene().Destroy(object, delay); }
inline void Destroy(Component& component) { Engine::Get().scene().Destroy(component); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Get().scene().FindObjectOfType<T>(includeInactive);
}

}  // namespace dw
