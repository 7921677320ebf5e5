#pragma once
#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/framework/PlayableCharacter.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/render/Camera.hpp"
#include "presentation/DWCameraBehavior.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {

/// A run's camera in a headless scene at 1280 x 720: a level manager and a game manager that hold still (their
/// object stays asleep, so only the test moves the speed and the status), one character, and the camera object
/// with a Camera and a DWCameraBehavior that follows at once (CameraSpeed large enough to reach its target in a
/// frame) with no zoom offset but the depth.
class CameraWorld {
 public:
  CameraWorld() {
    GameObject& managers = scene().CreateDormantObject("Level");
    level = &managers.AddComponent<LevelManager>();
    level->MaximumSpeed = 20.0f;
    game = &managers.AddComponent<GameManager>();
    game->SetStatus(GameStatus::GameInProgress);
    GameObject& runner = scene().CreateDormantObject("Runner");
    character = &runner.AddComponent<PlayableCharacter>();
    level->currentPlayableCharacters.emplace_back(character);

    GameObject& cameraObject = scene().CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = &cameraObject.AddComponent<Camera>();
    behavior = &cameraObject.AddComponent<DWCameraBehavior>();
    behavior->CameraSpeed = 1000.0f;
    behavior->MinimumZoom = {0.0f, 0.0f, -10.0f};
    behavior->MaximumZoom = {0.0f, 0.0f, -10.0f};
    behavior->MinimumZoomOrthographic = 4.0f;
    behavior->MaximumZoomOrthographic = 8.0f;
  }
  ~CameraWorld() { scene().DestroyAll(); }

  Scene& scene() { return world.scene(); }
  void PlaceCharacter(Vector3 at) { character->transform().SetPosition(at); }
  [[nodiscard]] Vector3 CameraPosition() const { return camera->transform().position(); }
  static void Raise(std::string_view eventName) { RaiseGameEvent(eventName); }

  TestWorld world;
  LevelManager* level = nullptr;
  GameManager* game = nullptr;
  PlayableCharacter* character = nullptr;
  Camera* camera = nullptr;
  DWCameraBehavior* behavior = nullptr;
};

}  // namespace dw::test
