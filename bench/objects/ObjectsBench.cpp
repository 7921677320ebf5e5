// Level objects in a running City level: how many frames pass between a coin's contact and its points (the
// reward flight's duration), and the cost of one frame with a segment of 30 coins, 5 letters, 3 hazards and a
// power-up pickup scrolling through the runner, taken, recycled and enabled again.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "characters/CharacterComponents.hpp"
#include "characters/DWJumper.hpp"
#include "core/DWGameManager.hpp"
#include "core/DWLevelManager.hpp"
#include "core/DWSoundManager.hpp"
#include "core/LevelGUI.hpp"
#include "core/ObjectTrail.hpp"
#include "objects/DWCoin.hpp"
#include "objects/ObjectComponents.hpp"
#include "objects/PickupGUI.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/audio/AudioModule.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/GUIManager.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/storage/SaveStore.hpp"
#include "progress/PlayerData.hpp"
#include "support/Figures.hpp"

namespace dw {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kColumn = -4.0f;
constexpr float kSegmentStart = 6.0f;
constexpr float kSegmentLength = 40.0f;

/// The HUD as the pickups see it: a points counter, a letter row and a collectible picture.
class BenchGUI : public GUIManager, public LevelGUI, public PickupGUI {
 public:
  DASHWELL_COMPONENT(BenchGUI)
  Ref<GameObject> letters;
  Ref<GameObject> score;
  AssetRef<EndScreenData> endScreen;
  GameObject* LettersContainer() const override { return letters.Get(); }
  GameObject* ScoreGameView() const override { return score.Get(); }
  Camera* GUICamera() const override { return nullptr; }
  const AssetRef<EndScreenData>& GetEndScreenData() const override { return endScreen; }
  void SetEndScreen(AssetRef<EndScreenData> data) override { endScreen = std::move(data); }
  void LetterSetup() override {}
  void SetGoalReachedScreen(bool) override {}
  Transform* GetNextLetterTransform() const override { return letters ? &letters->transform() : nullptr; }
  void ActiveLetter(int) override {}
  GameObject* CollectibleImage() const override { return score.Get(); }
};

/// A City level with the runner prefab on flat ground, the managers, the HUD and the run's flight template.
class BenchLevel {
 public:
  BenchLevel() {
    Log::SetEnabled(false);
    engine_.random().Seed(7);
    engine_.AddModule(physics_);
    engine_.AddModule(audio_);
    RegisterCharacterComponents();
    RegisterObjectComponents();
    RegisterPowerUpTypes();
    PlayerData::LoadSaveData();
    Scene& scene = engine_.scene();
    GameObject& ground = scene.CreateObject("Ground");
    ground.SetLayer(PhysicsLayers::LayerIndex("Ground"));
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<BoxCollider2D>().SetSize({400.0f, 1.0f});

    GameObject& root = scene.CreateDormantObject("Level");
    game_ = &root.AddComponent<DWGameManager>();
    game_->pointsPerSecond = 0.0f;
    root.AddComponent<DWSoundManager>();
    GameObject& guiObject = scene.CreateDormantObject("GUI", &root.transform());
    auto& gui = guiObject.AddComponent<BenchGUI>();
    GameObject& letters = scene.CreateDormantObject("Letters", &guiObject.transform());
    letters.transform().SetPosition({-6.0f, 5.0f, 0.0f});
    GameObject& score = scene.CreateDormantObject("Score", &guiObject.transform());
    score.transform().SetPosition({4.0f, 5.0f, 0.0f});
    gui.letters = Ref<GameObject>(letters);
    gui.score = Ref<GameObject>(score);
    GameObject& flight = scene.CreateDormantObject("Flight", &guiObject.transform());
    trail_ = &flight.AddComponent<ObjectTrail>();
    trail_->icon = Ref<SpriteRenderer>(flight.AddComponent<SpriteRenderer>());
    flight.SetActive(false);

    GameObject& start = scene.CreateDormantObject("Start", &root.transform());
    start.transform().SetPosition({kColumn, 0.05f, 0.0f});
    runner_ = Resources::Load<Prefab>("prefabs/characters/Runner");
    level_ = &root.AddComponent<DWLevelManager>();
    level_->levelData = Resources::Load<LevelData>("LevelCityData");
    level_->LevelLetter = Resources::Load<LevelLetter>("LevelCityLetter");
    level_->powerUpList = Resources::Load<PowerUpList>("PowerUpListCity");
    level_->countdownLength = 0;
    level_->SpeedAcceleration = 0.0f;
    // The hazards hit the runner on every pass; the bench measures their reaction, not the lives running out.
    level_->godMode = true;
    level_->startingPosition = Ref<GameObject>(start);
    level_->coinTrailTemplate = Ref<ObjectTrail>(*trail_);
    if (runner_) level_->playableCharacters.emplace_back(const_cast<GameObject*>(&runner_->root()));
    scene.Wake(root);
    Step(60);
  }
  ~BenchLevel() {
    engine_.scene().DestroyAll();
    engine_.RemoveModule(audio_);
    engine_.RemoveModule(physics_);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_.RunFrame(kFrame);
  }
  [[nodiscard]] Vector3 RunnerMiddle() const {
    const PlayableCharacter* runner = level_->currentPlayableCharacters.front().Get();
    return runner->transform().position() + Vector3(0.0f, 0.9f, 0.0f);
  }
  GameObject* Spawn(const char* prefab, Transform* parent, Vector3 local) {
    prefabs_.push_back(Resources::Load<Prefab>(std::string("prefabs/objects/") + prefab));
    GameObject* object = Instantiate(prefabs_.back(), parent);
    if (object) object->transform().SetLocalPosition(local);
    return object;
  }

  /// Frames from the frame a coin is taken to the frame its point is counted.
  int PickupToCreditFrames() {
    GameObject* coinObject = Spawn("Coin", nullptr, RunnerMiddle());
    auto* coin = coinObject ? coinObject->GetComponent<DWCoin>() : nullptr;
    if (!coin) return -1;
    for (int i = 0; i < 10 && !coin->wasCollected; ++i) Step();
    const float before = game_->Points();
    int frames = 0;
    while (game_->Points() == before && frames < 600) {
      Step();
      ++frames;
    }
    return frames;
  }

  /// The segment of 39 objects, placed ahead of the runner along the running line.
  void BuildSegment() {
    GameObject& segment = engine_.scene().CreateObject("Segment");
    segment_ = Ref<GameObject>(segment);
    Transform* t = &segment.transform();
    for (int i = 0; i < 30; ++i)
      Spawn("Coin", t, {1.0f + static_cast<float>(i), 0.9f + 0.6f * std::sin(static_cast<float>(i) * 0.5f), 0.0f});
    for (int i = 0; i < 5; ++i) Spawn("Letter", t, {3.5f + 7.0f * static_cast<float>(i), 1.8f, 0.0f});
    for (int i = 0; i < 3; ++i) Spawn("Hazard", t, {8.0f + 11.0f * static_cast<float>(i), 0.0f, 0.0f});
    Spawn("PowerUpPickup", t, {20.0f, 1.2f, 0.0f});
    segment.transform().SetPosition({kSegmentStart, 0.0f, 0.0f});
  }

  /// One frame: the segment scrolls through the runner and is recycled once it has passed.
  void ScrollFrame() {
    GameObject* segment = segment_.Get();
    if (!segment) return;
    Transform& t = segment->transform();
    t.SetPosition(t.position() - Vector3(level_->Speed * static_cast<float>(kFrame), 0.0f, 0.0f));
    if (t.position().x < kColumn - kSegmentLength - 2.0f) {
      // Recycled as a pooled segment is: its pickups hid themselves, and the next appearance shows them all.
      segment->SetActive(false);
      t.SetPosition({kSegmentStart, 0.0f, 0.0f});
      for (Transform* child : t.children()) child->gameObject().SetActive(true);
      segment->SetActive(true);
    }
    Step();
  }

  Engine engine_;
  ProvidedValue<LayerTable> layers_{LayerTable::FromFile(DASHWELL_BENCH_DATA_DIR "/physics/Layers.json")};
  ComponentRegistry components_;
  PhysicsWorld physics_;
  AudioModule audio_{AudioModule::Device::Silent};
  Resources resources_{DASHWELL_BENCH_DATA_DIR};
  SaveStore store_{""};
  AssetRef<Prefab> runner_;
  std::vector<AssetRef<Prefab>> prefabs_;
  DWGameManager* game_ = nullptr;
  DWLevelManager* level_ = nullptr;
  ObjectTrail* trail_ = nullptr;
  Ref<GameObject> segment_;
};

std::unique_ptr<BenchLevel>& SegmentLevel() {
  static std::unique_ptr<BenchLevel> level;
  return level;
}

void BM_SegmentFrame(benchmark::State& state) {
  auto& level = SegmentLevel();
  if (!level) {
    level = std::make_unique<BenchLevel>();
    level->BuildSegment();
    // A first pass warms the pools of flights, sounds and contacts.
    for (int i = 0; i < 600; ++i) level->ScrollFrame();
  }
  for (auto _ : state) level->ScrollFrame();
}
BENCHMARK(BM_SegmentFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace dw

int main(int argc, char** argv) {
  int creditFrames = 0;
  {
    dw::BenchLevel level;
    creditFrames = level.PickupToCreditFrames();
  }
  const auto results = dw::bench::RunBenchmarks(argc, argv);
  dw::SegmentLevel().reset();
  dw::bench::PrintFigure("pickup_to_credit_frames", creditFrames, "frames");
  const auto it = results.find("BM_SegmentFrame/iterations:3000");
  dw::bench::PrintFigure("objects_frame_us", it != results.end() ? it->second / 1000.0 : -1.0, "us");
  return 0;
}
