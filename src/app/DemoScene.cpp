/*
 * Builds a small scene in code: a camera, a backdrop, a strip of ground and four runners. Objects
 * are created dormant, given their components and values, then woken. A runner's sideways motion
 * comes from Update and its height from the Hop routine; both write the same position, so each
 * reads it afresh and changes only its own axis.
 */
#include "DemoScene.hpp"

#include "platform/engine/Behaviour.hpp"
#include "platform/input/Input.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {
namespace {

constexpr float kGroundY = -3.0f;

/// Runs to the right and hops on a routine's beat (and on the main action), then wraps around.
class DemoRunner final : public Behaviour {
 public:
  DASHWELL_COMPONENT(DemoRunner)
  float speed = 3.0f;
  float hopEvery = 1.0f;

  void Start() override { StartRoutine("Beat", Beat()); }
  void Update() override {
    Vector3 p = transform().position();
    p.x += speed * Time::DeltaTime();
    if (p.x > 10.0f) p.x = -10.0f;
    transform().SetPosition(p);
    // hopping_ keeps the button and the beat from running two hops at once, which would both write
    // the height.
    if (Input::GetButtonDown("MainAction") && !hopping_) StartRoutine("Hop", Hop());
  }

 private:
  Routine Beat() {
    for (;;) {
      co_await WaitForSeconds{hopEvery};
      // Waits for the landing before the next pause begins, so with hopEvery at 1 the hops start
      // about 1.5 seconds apart. A beat that falls during a button hop is dropped.
      if (!hopping_) co_await Hop();
    }
  }
  Routine Hop() {
    hopping_ = true;
    for (float t = 0.0f; t < 0.5f; t += Time::DeltaTime()) {
      Vector3 p = transform().position();
      // A parabola that is zero at t = 0 and t = 0.5 and peaks halfway: 12 * 0.25 * 0.25 = 0.75
      // above the ground at t = 0.25.
      p.y = kGroundY + 12.0f * t * (0.5f - t);
      transform().SetPosition(p);
      co_await NextFrame{};
    }
    // The loop's last step falls short of 0.5, so the runner has to be put exactly on the ground.
    Vector3 p = transform().position();
    p.y = kGroundY;
    transform().SetPosition(p);
    hopping_ = false;
  }
  bool hopping_ = false;
};

/// Closes the demo on Escape (the game's back action).
class DemoQuit final : public Behaviour {
 public:
  DASHWELL_COMPONENT(DemoQuit)
  void Update() override {
    if (Input::GetKeyDown(keys::kEscape)) Engine::Get().RequestQuit();
  }
};

GameObject& AddSprite(Scene& scene, const std::string& name, const std::shared_ptr<const Sprite>& sprite,
                      const char* layer, Vector3 position) {
  GameObject& object = scene.CreateDormantObject(name);
  object.transform().SetPosition(position);
  auto& renderer = object.AddComponent<SpriteRenderer>(sprite);
  renderer.SetSortingLayerName(layer);
  return object;
}

}  // namespace

void BuildDemoScene(Scene& scene, const std::string& dataDir) {
  GameObject& camera = scene.CreateDormantObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
  camera.AddComponent<Camera>().orthographicSize = 5.0f;
  camera.AddComponent<DemoQuit>();
  scene.Wake(camera);

  const std::string art = dataDir + "/render/demo/";
  scene.Wake(AddSprite(scene, "Hills", Sprite::Load(art + "hills.svg", {20.0f, {0.5f, 0.5f}, {}}), "Background", {}));
  const auto ground = Sprite::Load(art + "ground.svg", {50.0f, {0.5f, 1.0f}, {}});
  for (int i = 0; i < 7; ++i)
    scene.Wake(AddSprite(scene, "Ground" + std::to_string(i), ground, "Platforms",
                         {-12.0f + 4.0f * static_cast<float>(i), kGroundY}));

  const auto runnerSprite = Sprite::Load(art + "runner.svg", {100.0f, {0.5f, 0.05f}, {}});
  // The last runner, i = 3, starts at x = 4 with speed 5 and a pause of 1.5 seconds, so the four
  // drift apart.
  for (int i = 0; i < 4; ++i) {
    GameObject& runner = AddSprite(scene, "Runner" + std::to_string(i), runnerSprite, "actors",
                                   {-8.0f + 4.0f * static_cast<float>(i), kGroundY});
    runner.GetComponent<SpriteRenderer>()->sortingOrder = i;
    auto& behaviour = runner.AddComponent<DemoRunner>();
    behaviour.speed = 2.0f + static_cast<float>(i);
    behaviour.hopEvery = 0.6f + 0.3f * static_cast<float>(i);
    scene.Wake(runner);
  }
}

}  // namespace dw
