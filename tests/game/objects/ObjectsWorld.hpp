#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "characters/CharacterComponents.hpp"
#include "characters/DWJumper.hpp"
#include "core/DWGameManager.hpp"
#include "core/DWLevelManager.hpp"
#include "core/DWSoundManager.hpp"
#include "core/LevelGUI.hpp"
#include "core/ObjectTrail.hpp"
#include "objects/ObjectComponents.hpp"
#include "objects/PickupGUI.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/GUIManager.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/PlayerData.hpp"
#include "support/LevelTestWorld.hpp"
#include "support/MakeAsset.hpp"

namespace dw::test {

/// The in-run GUI as the level manager and the pickups see it, noting what it was asked to light.
class ObjectsTestGUI : public GUIManager, public LevelGUI, public PickupGUI {
 public:
  DASHWELL_COMPONENT(ObjectsTestGUI)

  Ref<GameObject> lettersContainer;
  Ref<GameObject> scoreGameView;
  Ref<GameObject> collectibleImage;
  AssetRef<EndScreenData> endScreenData;
  // Indices in the order they were lit; a letter lit twice appears twice.
  std::vector<int> litLetters;

  GameObject* LettersContainer() const override { return lettersContainer.Get(); }
  GameObject* ScoreGameView() const override { return scoreGameView.Get(); }
  Camera* GUICamera() const override { return nullptr; }
  const AssetRef<EndScreenData>& GetEndScreenData() const override { return endScreenData; }
  void SetEndScreen(AssetRef<EndScreenData> data) override { endScreenData = std::move(data); }
  void LetterSetup() override {}
  void SetGoalReachedScreen(bool) override {}
  // Gives the row's own transform whichever letter is next, so letter flights share one target;
  // null when there is no row.
  Transform* GetNextLetterTransform() const override {
    return lettersContainer ? &lettersContainer->transform() : nullptr;
  }
  void ActiveLetter(int index) override { litLetters.push_back(index); }
  GameObject* CollectibleImage() const override { return collectibleImage.Get(); }
};

/// How an objects test's level is built; the defaults start a City run at once with the runner prefab.
struct ObjectsSetup {
  int lives = 3;
  int characters = 1;
  bool endless = false;
  /// The player's runner.
  std::string runner = "prefabs/characters/Runner";
};

/// A headless City level with the real modules, data, managers and runner prefab on flat ground (top at
/// y = 0, the runner's column at x = -4), a GUI with a points counter, a letter row and a collectible picture,
/// and the run's reward-flight template. Level objects are made from their prefabs.
class ObjectsWorld : public LevelTestWorld {
 public:
  ObjectsWorld() {
    RegisterCharacterComponents();
    RegisterObjectComponents();
  }

  DWLevelManager& BuildLevel(const ObjectsSetup& setup = {}) {
    AddGround(-100.0f, 100.0f);

    GameObject& root = scene().CreateDormantObject("Level");
    game = &root.AddComponent<DWGameManager>();
    game->totalLives = setup.lives;
    game->pointsPerSecond = 0.0f;
    sound = &root.AddComponent<DWSoundManager>();

    GameObject& guiObject = scene().CreateDormantObject("GUI", &root.transform());
    gui = &guiObject.AddComponent<ObjectsTestGUI>();
    GameObject& letters = scene().CreateDormantObject("Letters", &guiObject.transform());
    letters.transform().SetPosition({-6.0f, 5.0f, 0.0f});
    GameObject& score = scene().CreateDormantObject("Score", &guiObject.transform());
    score.transform().SetPosition({4.0f, 5.0f, 0.0f});
    GameObject& coinSlot = scene().CreateDormantObject("CoinSlot", &score.transform());
    coinSlot.transform().SetPosition({5.0f, 5.5f, 0.0f});
    GameObject& collectible = scene().CreateDormantObject("Collectible", &guiObject.transform());
    collectible.transform().SetPosition({0.0f, 5.0f, 0.0f});
    gui->lettersContainer = Ref<GameObject>(letters);
    gui->scoreGameView = Ref<GameObject>(score);
    gui->collectibleImage = Ref<GameObject>(collectible);

    GameObject& trailObject = scene().CreateDormantObject("Flight", &guiObject.transform());
    trail = &trailObject.AddComponent<ObjectTrail>();
    trail->icon = Ref<SpriteRenderer>(trailObject.AddComponent<SpriteRenderer>());
    trailObject.SetActive(false);

    GameObject& start = AddStart(root);
    runnerPrefab = Resources::Load<Prefab>(setup.runner);
    AddLevelManager(root, &start);
    level->Endless = setup.endless;
    level->InitialSpeed = 6.0f;
    level->SpeedAcceleration = 0.0f;
    level->coinTrailTemplate = Ref<ObjectTrail>(*trail);
    if (runnerPrefab)
      for (int i = 0; i < setup.characters; ++i)
        level->playableCharacters.emplace_back(const_cast<GameObject*>(&runnerPrefab->root()));
    scene().Wake(root);
    world.Step();
    if (DWJumper* runner = Character()) Settle(*runner);
    return *level;
  }

  /// A computer-driven runner from its prefab, standing on the ground at `x`.
  DWJumper& SpawnNPC(float x) {
    npcPrefab = Resources::Load<Prefab>("prefabs/characters/AIRunner");
    GameObject* npc = Instantiate(npcPrefab);
    EXPECT_NE(npc, nullptr);
    npc->transform().SetPosition({x, 0.05f, 0.0f});
    auto* jumper = npc->GetComponent<DWJumper>();
    world.Step(2);
    return *jumper;
  }

  // Gives up after 120 frames without reporting it, so a test that depends on the ground should
  // check `grounded` itself.
  void Settle(DWJumper& character) {
    for (int i = 0; i < 120 && !character.grounded; ++i) world.Step();
  }

  /// A level object from its prefab in data/prefabs/objects, at `position`.
  GameObject& Spawn(std::string_view prefabName, Vector3 position) {
    // The reference is kept in the list for the life of the world, alongside the objects made from
    // it.
    prefabs.push_back(Resources::Load<Prefab>("prefabs/objects/" + std::string(prefabName)));
    GameObject* object = Instantiate(prefabs.back());
    EXPECT_NE(object, nullptr) << prefabName;
    // Moved after instantiation but before a frame is stepped, so physics does not step it at the
    // prefab's own position.
    object->transform().SetPosition(position);
    return *object;
  }

  /// Where the runner's body is (its feet); its middle is about one unit higher.
  Vector3 RunnerMiddle() const { return Character()->transform().position() + Vector3(0.0f, 0.9f, 0.0f); }

  /// Reward flights in the air.
  std::size_t Flights() {
    std::size_t n = 0;
    // The template is left out, and so are flights already marked for destruction, which the
    // search can still find.
    for (ObjectTrail* t : scene().FindObjectsOfType<ObjectTrail>())
      n += &t->gameObject() != &trail->gameObject() && !t->gameObject().destroying() ? 1 : 0;
    return n;
  }

  /// Effects playing now whose clip's name contains `clipName`.
  int SoundsPlaying(std::string_view clipName) {
    int n = 0;
    // One-shot sounds are recognised by their object's name, "TempAudio", so a music source on
    // another object is not counted.
    for (AudioSource* source : scene().FindObjectsOfType<AudioSource>())
      if (source->clip && source->gameObject().name == "TempAudio" &&
          source->clip->name().find(clipName) != std::string::npos && !source->gameObject().destroying())
        ++n;
    return n;
  }

  AssetRef<Prefab> runnerPrefab;
  AssetRef<Prefab> npcPrefab;
  std::vector<AssetRef<Prefab>> prefabs;
  DWSoundManager* sound = nullptr;
  ObjectsTestGUI* gui = nullptr;
  ObjectTrail* trail = nullptr;
};

}  // namespace dw::test
