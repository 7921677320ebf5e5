/*
 * Drives the frame and swaps or tears down the scene it runs on. RunFrame advances the clocks
 * first, then takes the scene, modules, routines and delayed calls through one fixed order.
 * Physics fits whole steps into the scaled frame time and carries the remainder to the next frame.
 */
#include "Engine.hpp"

#include <algorithm>

namespace dw {

Engine::Engine() : scene_(std::make_unique<Scene>()) {}

Engine::~Engine() {
  // Tear the scene down while this engine is the one provided: OnDestroy hooks may reach for it.
  const ProvidedService<Engine> tearingDown(*this);
  // Runs while scene_ is still set: reset clears the pointer before it deletes, so a hook calling
  // scene() would then dereference null.
  scene_->DestroyAll();
  scene_.reset();
}

void Engine::SetScene(std::unique_ptr<Scene> scene) {
  scene->TakePersistentObjects(*scene_);
  std::unique_ptr<Scene> old = std::move(scene_);
  scene_ = std::move(scene);
  // The old scene goes last: its persistent objects have moved out, and code its teardown runs
  // finds the new scene through the engine.
  old->DestroyAll();
}

void Engine::AddModule(EngineModule& module) { modules_.push_back(&module); }

void Engine::RemoveModule(EngineModule& module) {
  modules_.erase(std::remove(modules_.begin(), modules_.end(), &module), modules_.end());
}

void Engine::SetFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  scene_->BroadcastFocus(focused);
}

void Engine::Physics() {
  constexpr double kEpsilon = 1e-9;
  fixedAccumulator_ += clock_.deltaTime;
  // The tolerance lets a sum that rounding left just short of a step still count. With steps of
  // 0.02, a frame of 0.05 runs two and leaves 0.01.
  while (fixedAccumulator_ + kEpsilon >= clock_.stepDeltaTime) {
    fixedAccumulator_ -= clock_.stepDeltaTime;
    clock_.inPhysicsStep = true;
    ++clock_.stepCount;
    clock_.stepTime += clock_.stepDeltaTime;
    scene_->RunFixedUpdate();
    ForEachModule([this](EngineModule& m) { m.PhysicsStep(clock_.stepDeltaTime); });
    routines_.ResumeAfterFixedStep();
    clock_.inPhysicsStep = false;
  }
}

void Engine::RunFrame(double realDeltaSeconds) {
  const ProvidedService<Engine> running(*this);

  const double real = std::max(0.0, realDeltaSeconds);
  clock_.realDeltaTime = static_cast<float>(real);
  clock_.realTime += real;
  // Clamped before scaling: with a limit of 0.1 and a scale of 0.5, a stall of 2 s adds 2 to
  // realTime but 0.05 to time.
  clock_.deltaTime = static_cast<float>(std::min<double>(real, clock_.maxDeltaTime)) * clock_.timeScale;
  clock_.time += clock_.deltaTime;
  ++clock_.frameCount;

  scene_->RunStarts();                                                           // 1
  Physics();                                                                     // 2
  ForEachModule([](EngineModule& m) { m.PollInput(); });                         // 3
  scene_->RunUpdate();                                                           // 4
  routines_.ResumeAfterUpdate(clock_.frameCount, clock_.time, clock_.realTime);  //
  invokes_.RunDue(clock_.frameCount, clock_.time);                               //
  scene_->RunLateUpdate();                                                       // 5
  ForEachModule([](EngineModule& m) { m.Render(); });                            // 6
  routines_.ResumeAtEndOfFrame();                                                // 7
  scene_->RunDestruction(clock_.time);                                           // 8
  ForEachModule([](EngineModule& m) { m.FrameEnd(); });
}

}  // namespace dw
