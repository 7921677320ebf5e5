#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/DWGameManager.hpp"
#include "core/DWLevelManager.hpp"
#include "core/RunCoreComponents.hpp"
#include "localization/LocalizationComponents.hpp"
#include "localization/LocalizedTextKey.hpp"
#include "menus/map/MapComponents.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/PlayableCharacter.hpp"
#include "platform/framework/SceneLoading.hpp"
#include "platform/input/InputModule.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/storage/SaveStore.hpp"
#include "platform/ui/UiComponentTypes.hpp"
#include "platform/ui/UiModule.hpp"
#include "platform/ui/UiWorld.hpp"
#include "presentation/PresentationComponents.hpp"
#include "presentation/gui/DWGUIManager.hpp"
#include "presentation/gui/GuiComponents.hpp"
#include "progress/PlayerData.hpp"
#include "support/LevelTestWorld.hpp"
#include "support/MakeAsset.hpp"

namespace dw::test {

/// An animation set with a "Gain" trigger: it leads from Idle to a short Pulse that returns to Idle, so a test
/// sees each pulse as a visit of the Pulse state.
inline std::shared_ptr<const AnimatorController> PulseController() {
  const nlohmann::json json = {
      {"parameters", {{{"name", "Gain"}, {"type", "trigger"}}}},
      {"clips", {{"Idle", {{"length", 1.0}, {"loop", true}}}, {"Pulse", {{"length", 0.1}}}}},
      {"states", {{{"name", "Idle"}, {"clip", "Idle"}}, {{"name", "Pulse"}, {"clip", "Pulse"}}}},
      {"defaultState", "Idle"},
      {"transitions",
       {{{"from", "Idle"}, {"to", "Pulse"}, {"conditions", {{{"parameter", "Gain"}, {"mode", "if"}}}}},
        {{"from", "Pulse"}, {"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1.0}}}}};
  return AnimatorController::FromJson(json, "Pulse", {});
}

/// What a level's GUI is built with; the defaults are a normal City run with the City's records.
struct GuiSetup {
  std::string level = "City";
  bool endless = false;
  int letterSlots = 7;
  /// Replaces the level's letters (empty: the level's own record).
  AssetRef<LevelLetter> letters{};
  /// Replaces the level's record (empty: the level's own).
  AssetRef<LevelData> levelData{};
};

/// A headless level scene with the real managers and a DWGUIManager, whose screens are either plain objects built
/// in code (Build) or the game's LevelGUI prefab (BuildFromPrefab): an in-memory save store with fresh progress,
/// local game services signed in, the data's texts in English, and the loading scene replaced by a note of what
/// it was asked to open. Given a screen size it also draws with the software renderer and keeps each frame.
class GuiWorld : public LevelTestWorld {
 public:
  explicit GuiWorld(PixelSize screen = {0, 0}) {
    if (screen.width > 0) {
      renderer = SdlRenderer::ForSurface(screen);
      render = std::make_unique<RenderModule>(*renderer);
      world.engine().AddModule(*render);
      render->AddPass(grab);
      uiModule = std::make_unique<ui::UiModule>(*render, &input.module());
    }
    ui::RegisterUiComponentTypes();
    RegisterRunCoreComponents();
    RegisterPresentationComponents();
    RegisterGuiComponents();
    RegisterLocalizationComponents();
    RegisterMapComponents();
    services.SignIn();
    SetLoadingSceneHandler([this](const std::string& scene, int) { loadedScenes.push_back(scene); });
  }
  ~GuiWorld() {
    SetLoadingSceneHandler({});
    world.scene().DestroyAll();
    uiModule.reset();
    if (render) world.engine().RemoveModule(*render);
  }

  GameObject& Child(GameObject& parent, const std::string& name) {
    return scene().CreateDormantObject(name, &parent.transform());
  }
  ui::Text& TextIn(GameObject& parent, const std::string& name, const std::string& text = {}) {
    ui::Text& label = Child(parent, name).AddComponent<ui::Text>();
    label.text = text;
    return label;
  }
  ui::Image& ImageIn(GameObject& parent, const std::string& name) {
    return Child(parent, name).AddComponent<ui::Image>();
  }
  /// A row with one image per child, as the collectible rows are made.
  GameObject& Row(GameObject& parent, const std::string& name, int count) {
    GameObject& row = Child(parent, name);
    for (int i = 0; i < count; ++i) ImageIn(row, name + "_" + std::to_string(i));
    return row;
  }

  /// Builds the managers and the GUI, wakes them and runs the first frame (the run starts at once).
  DWGUIManager& Build(const GuiSetup& setup = {}) {
    GameObject& root = scene().CreateDormantObject("Level");
    game = &root.AddComponent<DWGameManager>();
    game->pointsPerSecond = 0.0f;
    BuildCodeGUI(root, setup);
    BuildLevel(root, setup);
    return *gui;
  }

  /// The same level with the game's LevelGUI prefab placed beside the managers, as the level scenes place it.
  DWGUIManager& BuildFromPrefab(const GuiSetup& setup = {}) {
    GameObject& root = scene().CreateDormantObject("Level");
    game = &root.AddComponent<DWGameManager>();
    game->pointsPerSecond = 0.0f;
    GameObject* placed = Instantiate(Resources::Load<Prefab>("LevelGUI"));
    EXPECT_NE(placed, nullptr) << "the LevelGUI prefab could not be read";
    gui = placed ? placed->GetComponent<DWGUIManager>() : nullptr;
    EXPECT_NE(gui, nullptr) << "the LevelGUI prefab carries no DWGUIManager";
    BuildLevel(root, setup);
    return *gui;
  }

  void BuildCodeGUI(GameObject& root, const GuiSetup& setup) {
    GameObject& guiObject = Child(root, "GUI");
    gui = &guiObject.AddComponent<DWGUIManager>();
    GameObject& gameView = Child(guiObject, "GameView");
    gui->gameView = Ref<GameObject>(gameView);
    ui::Text& score = TextIn(gameView, "Score", "0");
    Child(score.gameObject(), "CoinTarget");
    gui->scoreGameView = Ref<ui::Text>(score);
    gui->scoreAnimator = Ref<Animator>(score.gameObject().AddComponent<Animator>(PulseController()));
    GameObject& letters = Child(gameView, "Letters");
    for (int i = 0; i < setup.letterSlots; ++i) ImageIn(Child(letters, "Slot" + std::to_string(i)), "Letter");
    gui->lettersContainer = Ref<GameObject>(letters);
    GameObject& badge = Child(gameView, "CollectibleBadge");
    gui->collectibleAnimator = Ref<Animator>(badge.AddComponent<Animator>(PulseController()));
    gui->collectibleImage = Ref<ui::Image>(ImageIn(badge, "Picture"));

    GameObject& pause = Child(guiObject, "PauseScreen");
    gui->pauseScreen = Ref<GameObject>(pause);

    GameObject& win = Child(guiObject, "WinScreen");
    gui->winScreen = Ref<GameObject>(win);
    gui->bestScoreText = Ref<ui::Text>(TextIn(win, "BestScore"));
    gui->scoreText = Ref<ui::Text>(TextIn(win, "Score"));
    gui->collectiblesGUI = Ref<GameObject>(Row(win, "Collectibles", 6));
    gui->levelSelector = Ref<LevelSelector>(Child(win, "NextLevel").AddComponent<LevelSelector>());

    GameObject& lost = Child(guiObject, "GameOverNormal");
    gui->gameOverNormalView = Ref<GameObject>(lost);
    gui->gameOverNormalText = Ref<ui::Text>(TextIn(lost, "Caption", "You lost!"));
    ui::Image& picture = ImageIn(lost, "Picture");
    picture.sprite = SpriteRef("sprites/common/ui_star").Get();
    defaultPicture = picture.sprite;
    gui->gameOverNormalImage = Ref<ui::Image>(picture);
    gui->gameOverNormalScore = Ref<ui::Text>(TextIn(lost, "Score"));

    GameObject& endless = Child(guiObject, "GameOverEndless");
    gui->gameOverEndlessView = Ref<GameObject>(endless);
    gui->gameOverEndlessScore = Ref<ui::Text>(TextIn(endless, "Score"));
    gui->gameOverEndlessBestScore = Ref<ui::Text>(TextIn(endless, "BestScore"));

    GameObject& overlay = Child(guiObject, "Achievement");
    gui->achivementScreen = Ref<GameObject>(overlay);
    gui->achivementCollectibleGUI = Ref<GameObject>(Row(overlay, "Trophies", 6));

    gui->scoreTranslateText.key = LocalizedTextKey::Commun_Score;
    gui->bestScoreTranslateText.key = LocalizedTextKey::Commun_BestScore;
  }

  void BuildLevel(GameObject& root, const GuiSetup& setup) {
    GameObject& runner = Child(root, "Runner");
    runner.tag = "Player";
    runner.AddComponent<PlayableCharacter>();
    runner.SetActive(false);

    AddLevelManager(root, nullptr, setup.level);
    if (setup.levelData) level->levelData = setup.levelData;
    if (setup.letters) level->LevelLetter = setup.letters;
    level->Endless = setup.endless;
    level->playableCharacters.emplace_back(runner);
    scene().Wake(root);
    world.Step();
  }

  /// Escape goes down for one frame, then up.
  void TapEscape() {
    input.module().KeyEvent(keys::kEscape, true);
    world.Step();
    input.module().KeyEvent(keys::kEscape, false);
    world.Step();
  }

  /// The level's progress record as the save store holds it (a default record when none is saved).
  PlayerLevelData Saved(const std::string& levelName = "LevelCity") {
    std::vector<PlayerLevelData> list;
    store.Load(PlayerData::kPlayerLevelDataListKey, list);
    for (const PlayerLevelData& record : list)
      if (record.levelName == levelName) return record;
    return PlayerLevelData(levelName);
  }

  /// Makes the level's record meet all three objectives without the achievement.
  static void MeetEveryObjective(const std::string& levelName = "LevelCity") {
    PlayerLevelData* record = PlayerData::GetPlayerLevelData(levelName);
    record->hasPassedFinishLine = true;
    record->hasPickUpAllCollectible = true;
    record->hasBeatedTragetScore = true;
    record->hasUnlockAchivement = false;
    record->collectableObjects = {"City_Collectible_Key",       "City_Collectible_Medal",
                                  "City_Collectible_Pigeon",    "City_Collectible_Postcard",
                                  "City_Collectible_SnowGlobe", "City_Collectible_TramTicket"};
  }

  LocalizationTable localization{LocalizedTextKeyNames()};
  GameServices services;
  DWGUIManager* gui = nullptr;
  std::shared_ptr<const Sprite> defaultPicture;
  std::vector<std::string> loadedScenes;
  std::unique_ptr<SdlRenderer> renderer;
  std::unique_ptr<RenderModule> render;
  std::unique_ptr<ui::UiModule> uiModule;
  FrameGrab grab;
};

/// The picture's file name ("" for none): two loads of one file give two sprites of the same picture.
inline std::string SpriteName(const std::shared_ptr<const Sprite>& sprite) { return sprite ? sprite->name() : ""; }

/// Whether the object behind `ref` is active in the scene.
inline bool Shown(const Ref<GameObject>& ref) { return ref && ref->activeInTree(); }
inline bool Shown(const Ref<LevelSelector>& ref) { return ref && ref->gameObject().activeInTree(); }

}  // namespace dw::test
