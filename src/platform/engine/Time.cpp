/*
 * Answers game code's questions about time from the running engine's clock. During a physics step,
 * delta and game time come from the step's own values, so shared code needs no separate case.
 */
#include "Time.hpp"

#include "Engine.hpp"

namespace dw {

float Time::DeltaTime() {
  const Clock& c = Engine::Get().clock();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::UnscaledDeltaTime() { return Engine::Get().clock().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Engine::Get().clock().fixedDeltaTime; }
float Time::TimeScale() { return Engine::Get().clock().timeScale; }
// A negative scale is stored as 0.
void Time::SetTimeScale(float scale) { Engine::Get().clock().timeScale = scale < 0.0f ? 0.0f : scale; }
double Time::GameTime() {
  const Clock& c = Engine::Get().clock();
  return c.inFixedStep ? c.fixedTime : c.time;
}
double Time::RealTime() { return Engine::Get().clock().unscaledTime; }
int64_t Time::FrameCount() { return Engine::Get().clock().frameCount; }

}  // namespace dw
