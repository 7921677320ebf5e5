#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharacterComponents.hpp"
#include "characters/SlidingController.hpp"
#include "core/DWGameManager.hpp"
#include "core/DWInputManager.hpp"
#include "core/DWLevelManager.hpp"
#include "core/DWSoundManager.hpp"
#include "objects/ObjectComponents.hpp"
#include "objects/props/SledgeController.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/framework/LevelBox.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "presentation/PresentationComponents.hpp"
#include "support/LevelTestWorld.hpp"

namespace dw::test {

/// A headless House run for the shipped sliding character: the game's managers and a stack of wide surfaces
/// under the runner's column, 10 units apart, each a "Floor" or a "Stair" on the "Ground" layer. The runner
/// starts on the top one; dropping a surface lets it fall onto the next, so every contact is a real one.
class SlideWorld : public LevelTestWorld {
 public:
  static constexpr float kStoreyHeight = 10.0f;

  SlideWorld() {
    RegisterCharacterComponents();
    RegisterObjectComponents();
    RegisterPresentationComponents();
  }

  /// Builds the level on surfaces tagged `tags` (top first) and settles the runner on the first.
  SlidingController& Build(const std::vector<std::string>& tags) {
    for (std::size_t i = 0; i < tags.size(); ++i) {
      GameObject& surface = AddGround(kColumn - 20.0f, kColumn + 20.0f, -kStoreyHeight * static_cast<float>(i));
      surface.tag = tags[i];
      surfaces.push_back(&surface);
    }
    scene().CreateObject("Sound").AddComponent<DWSoundManager>();
    GameObject& root = scene().CreateDormantObject("Level");
    game = &root.AddComponent<DWGameManager>();
    root.AddComponent<DWInputManager>();
    root.AddComponent<LevelBox>().size = {4000.0f, 4000.0f};
    GameObject& start = AddStart(root);
    start.transform().SetPosition({kColumn, 0.6f, 0.0f});
    prefab = Resources::Load<Prefab>("prefabs/characters/Slider");
    AddLevelManager(root, &start, "House");
    level->InitialSpeed = 6.0f;
    level->SpeedAcceleration = 0.0f;
    if (prefab) level->playableCharacters.emplace_back(const_cast<GameObject*>(&prefab->root()));
    scene().Wake(root);
    world.Step();
    slider = dynamic_cast<SlidingController*>(Character());
    if (slider) world.StepSeconds(0.5);
    return *slider;
  }

  /// Takes the surface under the runner away and lets it fall onto the next one.
  void DropToNext() {
    surfaces.at(dropped++)->SetActive(false);
    world.StepSeconds(1.2);
  }

  /// A sledge from its prefab, halfway down to the next surface, under the runner's column.
  GameObject& PlaceSledge() {
    sledgePrefab = Resources::Load<Prefab>("prefabs/objects/Sledge");
    GameObject* sledge = Instantiate(sledgePrefab);
    EXPECT_NE(sledge, nullptr);
    sledge->transform().SetPosition({kColumn, -kStoreyHeight * (static_cast<float>(dropped) + 0.5f), 0.0f});
    return *sledge;
  }

  /// Looping effects the sound manager is playing.
  static std::size_t LoopsPlaying() {
    std::size_t n = 0;
    for (const Ref<AudioSource>& loop : SoundManager::Instance().loopingSounds)
      if (loop && loop->isPlaying()) ++n;
    return n;
  }

  /// Sledges left behind in the scene (their own, slowing-down copies).
  std::size_t SledgesLeftBehind() {
    std::size_t n = 0;
    for (GameObject* object : scene().roots())
      if (object->GetComponent<SledgeController>() && !object->destroying() && object->layer() == 15) ++n;
    return n;
  }

  std::vector<GameObject*> surfaces;
  std::size_t dropped = 0;
  AssetRef<Prefab> prefab;
  AssetRef<Prefab> sledgePrefab;
  SlidingController* slider = nullptr;
};

}  // namespace dw::test
