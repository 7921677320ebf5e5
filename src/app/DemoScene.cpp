#include "DemoScene.hpp"

#include "platform/engine/Behaviour.hpp"

namespace dw {
namespace {

/// Runs to the right and hops on a routine's beat, then wraps around.
class DemoRunner final : public Behaviour {
 public:
  DASHWELL_COMPONENT(DemoRunner)
  float speed = 3.0f;
  float hopEvery = 1.0f;

  void Start() override { StartRoutine("Hop", Hop()); }
  void Update() override {
    Vector3 p = transform().position();
    p.x += speed * Time::DeltaTime();
    if (p.x > 9.0f) p.x = -9.0f;
    transform().SetPosition(p);
  }

 private:
  Routine Hop() {
    for (;;) {
      co_await WaitForSeconds{hopEvery};
      const float baseY = transform().position().y;
      for (float t = 0.0f; t < 0.5f; t += Time::DeltaTime()) {
        Vector3 p = transform().position();
        p.y = baseY + 4.0f * 1.5f * t * (0.5f - t) * 2.0f;
        transform().SetPosition(p);
        co_await NextFrame{};
      }
      Vector3 p = transform().position();
      p.y = baseY;
      transform().SetPosition(p);
    }
  }
};

}  // namespace

void BuildDemoScene(Scene& scene) {
  for (int i = 0; i < 4; ++i) {
    GameObject& runner = scene.CreateDormantObject("Runner" + std::to_string(i));
    runner.transform().SetPosition({-8.0f + 4.0f * static_cast<float>(i), -3.0f + 1.8f * static_cast<float>(i)});
    auto& behaviour = runner.AddComponent<DemoRunner>();
    behaviour.speed = 2.0f + static_cast<float>(i);
    behaviour.hopEvery = 0.6f + 0.3f * static_cast<float>(i);
    scene.Wake(runner);
  }
}

}  // namespace dw
