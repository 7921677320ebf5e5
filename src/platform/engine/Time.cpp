/*
 * Answers time queries from the engine's clock. During a physics step DeltaTime and GameTime
 * switch to the step's values, so the same game code works in Update and FixedUpdate.
 */
#include "Time.hpp"

#include "Engine.hpp"

namespace dw {

float Time::DeltaTime() {
  const Clock& c = Engine::Get().clock();
  return c.inPhysicsStep ? c.stepDeltaTime : c.deltaTime;
}
float Time::RealDeltaTime() { return Engine::Get().clock().realDeltaTime; }
float Time::StepDeltaTime() { return Engine::Get().clock().stepDeltaTime; }
float Time::TimeScale() { return Engine::Get().clock().timeScale; }
// Negative scales are stored as 0.
void Time::SetTimeScale(float scale) { Engine::Get().clock().timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::GameTime() {
  const Clock& c = Engine::Get().clock();
  return c.inPhysicsStep ? c.stepTime : c.time;
}
double Time::RealTime() { return Engine::Get().clock().realTime; }
int64_t Time::FrameCount() { return Engine::Get().clock().frameCount; }

}  // namespace dw
