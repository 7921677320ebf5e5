/*
 * Plays level scenes built in code frame by frame and checks which segments are placed, in what
 * order and how exactly they join. LevelScene connects the managers, the mover and three poolers
 * to a LevelSpawner, which works through the opening, level and closing poolers and moves on when
 * one has nothing to give. MakeLevel must come before Run, because the spawner and pooler pointers
 * are null until then. Run steps the world, notes new segments in `spawned` and checks the joins,
 * so a test mostly compares that list and the game's status. The last test puts a second, simpler
 * spawner into the same scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SegmentFactory.hpp"
#include "core/DWGameManager.hpp"
#include "core/DWLevelManager.hpp"
#include "generation/DWLinkedSpawnedObject.hpp"
#include "generation/DWLinkedSpawner.hpp"
#include "generation/FollowingChunkPooler.hpp"
#include "generation/LevelSpawner.hpp"
#include "platform/framework/LevelBox.hpp"
#include "platform/framework/ObjectMover.hpp"
#include "platform/framework/ObjectPooler.hpp"
#include "platform/framework/ReactivateOnSpawn.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "support/LogCapture.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {
namespace {

using Names = std::vector<std::string>;
// Used as both the initial and the maximum speed, so the run does not accelerate and distances can
// be computed: 14.7 / 60 = 0.245 units a frame.
constexpr float kMaximumSpeed = 14.7f;
constexpr float kSpawnerX = 25.0f;

/// A level scene as the game wires one: a game manager, the level manager with its recycle bounds, the
/// scene's object mover, and a level spawner drawing from an opening pooler, the level's chunk pooler and a
/// closing pooler.
class LevelScene {
 public:
  LevelScene() { world.engine().AddModule(physics); }
  // Members are destroyed in reverse order, physics before world, so the module has to leave the
  // engine here, while both still exist.
  ~LevelScene() { world.engine().RemoveModule(physics); }
  LevelScene(const LevelScene&) = delete;

  Scene& scene() { return world.scene(); }
  GameObject& Template(const std::string& name, float length) { return MakeSegmentTemplate(scene(), name, length); }

  /// The managers, the poolers and the spawner; `setupLevel` sets the chunk pooler before it fills.
  void MakeLevel(bool endless, const std::function<void(FollowingChunkPooler&)>& setupLevel, int countdown = 0) {
    scene().CreateObject("GameManager").AddComponent<DWGameManager>();
    // Created dormant so that the speeds, countdown and recycle bounds are set before Wake; the
    // same pattern is used for the poolers and the spawner.
    GameObject& managerObject = scene().CreateDormantObject("LevelManager");
    level = &managerObject.AddComponent<DWLevelManager>();
    level->Endless = endless;
    level->InitialSpeed = level->MaximumSpeed = kMaximumSpeed;
    level->countdownLength = countdown;
    auto& recycleBox = managerObject.AddComponent<LevelBox>();
    recycleBox.kind = LevelBoxKind::Recycle;
    recycleBox.size = {60.0f, 40.0f};
    scene().Wake(managerObject);
    scene().CreateObject("ObjectMover").AddComponent<ObjectMover>();

    startPooler = &MakePooler("StartPooler", MakeSegmentTemplate(scene(), "Start", 12.0f));
    endPooler = &MakePooler("EndPooler", MakeSegmentTemplate(scene(), "End", 15.0f));
    levelPooler = &MakeChunkPooler(scene(), "LevelPooler", setupLevel);

    // Comes after the poolers, which have to exist before they can be assigned, and is woken once
    // all three are in place.
    GameObject& spawnerObject = scene().CreateDormantObject("LevelSpawner");
    spawnerObject.transform().SetPosition({kSpawnerX, 0.0f, 0.0f});
    spawner = &spawnerObject.AddComponent<LevelSpawner>();
    spawner->startPooler = startPooler;
    spawner->levelPooler = levelPooler;
    spawner->endPooler = endPooler;
    // Keeps the spawner idle during a countdown, which the test with a countdown of 2 relies on.
    spawner->onlySpawnWhileGameInProgress = true;
    scene().Wake(spawnerObject);
  }

  /// A plain pooler of one segment that does not grow: it gives its segment once, while that one is in use.
  ObjectPooler& MakePooler(const std::string& name, GameObject& segment) {
    GameObject& object = scene().CreateDormantObject(name);
    auto& pooler = object.AddComponent<ObjectPooler>();
    pooler.gameObjectToPool = &segment;
    pooler.poolSize = 1;
    // A pooler that could grow would go on giving opening segments, and the spawner would not get
    // to the level pooler.
    pooler.poolCanExpand = false;
    scene().Wake(object);
    return pooler;
  }

  /// Runs frames, noting each newly placed segment and checking after every frame that the active segments
  /// form one floor: each entry point on the previous exit point.
  void Run(double seconds) {
    // Rounds up, so a part of a frame counts as a whole one: 1.5 s is 90 frames and 1.0 / 60.0 is
    // a single frame.
    const int frames = static_cast<int>(std::ceil(seconds * 60.0));
    for (int i = 0; i < frames; ++i) {
      world.Step();
      // Compares instances, not names, so two A in a row are noted as two entries when they are
      // different instances. The pointer is null until the first segment has been placed.
      if (GameObject* last = spawner->lastSpawnedObject(); last && last != lastSeen_.Get()) {
        lastSeen_ = last;
        spawned.push_back(last->name);
      }
      CheckJoined();
    }
  }

  void CheckJoined() {
    std::vector<DWLinkedSpawnedObject*> segments = scene().FindObjectsOfType<DWLinkedSpawnedObject>();
    // The joins are checked from left to right, whatever order the search returns the segments in.
    std::sort(segments.begin(), segments.end(),
              [](auto* a, auto* b) { return a->EntryPointWorld().x < b->EntryPointWorld().x; });
    // Starting at 1 compares each segment with the one before it and makes a scene with no segment
    // or just one pass.
    for (std::size_t i = 1; i < segments.size(); ++i) {
      const Vector3 exit = segments[i - 1]->ExitPointWorld(), entry = segments[i]->EntryPointWorld();
      // A failed ASSERT returns from CheckJoined only; Run carries on with the next frame, so one
      // bad join can be reported many times, each with its frame number.
      ASSERT_NEAR(entry.x, exit.x, 1e-4f) << "after " << segments[i - 1]->name() << " at frame " << Time::FrameCount();
      ASSERT_NEAR(entry.y, exit.y, 1e-4f);
      worstGap = std::max(worstGap, std::fabs(entry.x - exit.x));
    }
  }

  GameStatus Status() { return GameManager::Instance().Status(); }

  TestWorld world;
  PhysicsWorld physics;
  LogCapture log;
  // This and the pointers below refer to components that live in the scene; they stay null until
  // MakeLevel sets them.
  DWLevelManager* level = nullptr;
  ObjectPooler* startPooler = nullptr;
  ObjectPooler* endPooler = nullptr;
  FollowingChunkPooler* levelPooler = nullptr;
  LevelSpawner* spawner = nullptr;
  Names spawned;
  float worstGap = 0.0f;

 private:
  Ref<GameObject> lastSeen_;
};

TEST(LevelSpawner, ANormalRunGoesFromTheOpeningThroughTheLevelToTheClosingSegmentsAndReachesTheGoal) {
  // The setup receives the scene as well as the pooler because its templates have to be made in
  // that same scene.
  struct Case {
    const char* label;
    std::function<void(LevelScene&, FollowingChunkPooler&)> setup;
    Names course;
  };
  // In the first case the limit of 3 comes on top of First: A, A from tier 0 and B from tier 1. In
  // the second, "Unknown" gives nothing, so the spawner turns to the closing pooler and the A
  // behind it is not reached.
  const std::vector<Case> cases = {
      {"random choice, limited",
       [](LevelScene& level, FollowingChunkPooler& p) {
         p.firstChunk = Kind(level.Template("First", 10.0f));
         p.poolOfChunk = {Kind(level.Template("A", 10.0f), 0, 2), Kind(level.Template("B", 20.0f), 1, 1)};
         p.maxObjectsToSpawn = 3;
       },
       {"Start", "First", "A", "A", "B", "End"}},
      {"a replayed course ends at a name it does not know",
       [](LevelScene& level, FollowingChunkPooler& p) {
         p.readFromFile = true;
         p.poolOfChunk = {Kind(level.Template("A", 10.0f), 0, 2), Kind(level.Template("B", 20.0f))};
         p.chunkFileList = {"B", "A", "Unknown", "A"};
       },
       {"Start", "B", "A", "End"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Built inside the loop, so each case has its own world and an empty `spawned` list.
    LevelScene level;
    level.MakeLevel(false, [&](FollowingChunkPooler& p) { c.setup(level, p); });
    // 15 s at 14.7 units a second is about 220 units of travel, while the longer course measures
    // 12 + 10 + 10 + 10 + 20 + 15 = 77.
    level.Run(15.0);
    EXPECT_EQ(level.spawned, c.course);
    EXPECT_EQ(level.Status(), GameStatus::GoalReached);
    // After the closing segment the spawner stays on the last pooler and does not start over with
    // the first.
    EXPECT_EQ(level.spawner->currentPooler(), level.endPooler);
  }
}

TEST(LevelSpawner, TheFirstSegmentStartsTwentyUnitsBehindTheSpawner) {
  LevelScene level;
  level.MakeLevel(false, [](FollowingChunkPooler&) {});
  while (level.spawned.empty()) level.Run(1.0 / 60.0);
  // The loop above goes one frame at a time and ends in the frame of the first placement, so this
  // is the opening segment after a single move, at 25 - 20 - 0.245 = 4.755.
  const auto* opening = level.spawner->lastSpawnedObject()->GetComponent<DWLinkedSpawnedObject>();
  EXPECT_EQ(level.spawned.front(), "Start");
  // Placed during this frame's physics step, then moved once with the run's speed.
  EXPECT_NEAR(opening->EntryPointWorld().x, kSpawnerX - 20.0f - kMaximumSpeed / 60.0f, 1e-4f);
}

TEST(LevelSpawner, BeforeTheRunStartsNothingIsPlacedAndNoPoolerIsSkipped) {
  LevelScene level;
  level.MakeLevel(
      false, [&](FollowingChunkPooler& p) { p.firstChunk = Kind(level.Template("A", 10.0f)); }, /*countdown=*/2);
  level.Run(1.5);
  EXPECT_TRUE(level.spawned.empty());
  EXPECT_EQ(level.Status(), GameStatus::BeforeGameStart);
  // Waiting for the run to start must not be taken for a pooler that has run dry, or the opening
  // segment would be skipped.
  EXPECT_EQ(level.spawner->currentPooler(), level.startPooler);
  // Brings the total to 2.5 s, past the countdown of 2.
  level.Run(1.0);
  EXPECT_EQ(level.Status(), GameStatus::GameInProgress);
  // The level pooler has only its first chunk to give, so the closing segment follows.
  EXPECT_EQ(level.spawned, (Names{"Start", "A", "End"}));
}

TEST(LevelSpawner, AnEndlessRunRecyclesItsSegmentsAndStaysJoinedAtTheMaximumSpeed) {
  LevelScene level;
  level.MakeLevel(true, [&](FollowingChunkPooler& p) {
    p.firstChunk = Kind(level.Template("First", 14.0f));
    p.poolOfChunk = {Kind(level.Template("A", 10.0f), 0, 2), Kind(level.Template("B", 17.5f), 1, 2),
                     Kind(level.Template("C", 23.3f), 1, 2)};
    p.maxObjectsToSpawn = 2;  // has no say in an endless run
  });
  level.Run(120.0);
  // The setup above does not set this flag; it follows from the level manager's Endless.
  EXPECT_TRUE(level.levelPooler->endless);
  EXPECT_EQ(level.Status(), GameStatus::GameInProgress);
  // 120 s cover 1764 units. After First and two A, tier 1 repeats with two B and two C, 81.6 units
  // for four segments or 20.4 on average, which makes about 86 segments; 80 leaves some room.
  EXPECT_GT(level.spawned.size(), 80u);
  EXPECT_LT(level.worstGap, 1e-4f);
  // Segments came back to their pool once they had left the bounds: a few instances served the whole run.
  EXPECT_LE(level.levelPooler->_pooledObjects.size(), 10u);
  const auto* bounds = LevelBox::Current(LevelBoxKind::Recycle);
  for (const auto& instance : level.levelPooler->_pooledObjects) {
    // Idle instances are back in the pool and their position says nothing about recycling.
    if (!instance->activeFlag()) continue;
    const auto* segment = instance->GetComponent<DWLinkedSpawnedObject>();
    EXPECT_GT(segment->ExitPointWorld().x, bounds->WorldMin().x) << instance->name;
  }
}

// What a segment's last appearance switched off (a pickup taken, one below another object too) is back when
// its pool gives it out again, unless it asked not to be.
TEST(LevelSpawner, ASegmentGivenOutAgainHasWhatItsLastAppearanceSwitchedOff) {
  LevelScene level;
  // Endless, because the same segment has to come round a second time.
  level.MakeLevel(true, [&](FollowingChunkPooler& p) {
    GameObject& withPickups = level.Template("WithPickups", 20.0f);
    for (const char* name : {"Coin", "Holder/Letter", "Gone"}) {
      GameObject* parent = &withPickups;
      // Each name is a path below the segment. "Holder/Letter" first creates Holder, then leaves
      // "Letter" as the rest, to be created under it; "Coin" has no slash and goes directly under
      // the segment.
      std::string rest = name;
      for (std::size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1))
        parent = &level.scene().CreateObject(rest.substr(0, slash), &parent->transform());
      auto& reactivation = level.scene().CreateObject(rest, &parent->transform()).AddComponent<ReactivateOnSpawn>();
      reactivation.ShouldReactivate = rest != "Gone";
    }
    p.firstChunk = Kind(level.Template("First", 14.0f));
    // Each load of tier 0 holds one WithPickups and one Plain, so the segment under test keeps
    // returning.
    p.poolOfChunk = {Kind(withPickups, 0, 1), Kind(level.Template("Plain", 17.5f), 0, 1)};
  });
  GameObject* instance = nullptr;
  int appearances = 0;
  bool wasActive = false;
  // Ends at the second appearance, with 7200 frames, or 120 s, as the limit if it does not come.
  for (int frame = 0; frame < 60 * 120 && appearances < 2; ++frame) {
    level.world.Step();
    // Finds one instance and follows that same object from then on, since what it lost and got
    // back is the point of the test.
    if (!instance)
      for (const auto& ref : level.levelPooler->_pooledObjects)
        if (ref && ref->name == "WithPickups") instance = ref.Get();
    if (!instance) continue;
    const bool active = instance->activeFlag();
    // The count goes up only in a frame where the segment turns from idle to active. The pickups
    // are switched off at the first such change and left alone at the second, so the checks below
    // see what the respawn did.
    if (active && !wasActive && ++appearances == 1)
      // The runner takes everything the segment carries.
      for (const char* taken : {"Coin", "Holder/Letter", "Gone"})
        instance->transform().Find(taken)->gameObject().SetActive(false);
    wasActive = active;
  }
  // Has to stop the test here: if the segment was not found, `instance` is still null and the
  // lines below would use it.
  ASSERT_EQ(appearances, 2) << "the segment was not given out again";
  // activeInTree also needs the parents to be active, which matters for Letter below Holder; for
  // Gone the object's own flag is checked.
  EXPECT_TRUE(instance->transform().Find("Coin")->gameObject().activeInTree());
  EXPECT_TRUE(instance->transform().Find("Holder/Letter")->gameObject().activeInTree());
  EXPECT_FALSE(instance->transform().Find("Gone")->gameObject().activeFlag()) << "it asked not to come back";
}

TEST(LevelSpawner, TheGameSpawnerRestartsTheInitialDelayAtEverySpawn) {
  struct Case {
    const char* label;
    bool gameSpawner;
    float initialDelay;
    double firstSpawnAfter;  // seconds; < 0: never within 3 s
  };
  // The base spawner with a delay of 1 s places its segment after that second. The game spawner
  // does so at once with 0 s but places nothing in 3 s with 1 s, because its wait starts over
  // before it can run out.
  for (const Case& c : {Case{"base spawner, 1 s", false, 1.0f, 1.0}, Case{"game spawner, 0 s", true, 0.0f, 0.0},
                        Case{"game spawner, 1 s", true, 1.0f, -1.0}}) {
    SCOPED_TRACE(c.label);
    LevelScene level;
    level.MakeLevel(false, [](FollowingChunkPooler&) {});
    GameObject& object = level.scene().CreateDormantObject("Spawner");
    // Both branches give a reference to the component in the scene, and the derived one converts
    // to its base, so nothing is copied.
    LinkedSpawner& tested =
        c.gameSpawner ? object.AddComponent<DWLinkedSpawner>() : object.AddComponent<LinkedSpawner>();
    tested.objectPooler = &level.MakePooler("Pooler", level.Template("S", 10.0f));
    tested.initialDelay = c.initialDelay;
    level.scene().Wake(object);
    double firstSpawn = -1.0;
    // 180 frames are 3 s. The loop ends at the first placement, and a value still at -1 means that
    // there was none.
    for (int frame = 0; frame < 180 && firstSpawn < 0.0; ++frame) {
      level.world.Step();
      if (tested.lastSpawnedObject()) firstSpawn = Time::GameTime();
    }
    // A negative expectation stands for no placement; otherwise the time may differ by 0.05 s,
    // which is three frames.
    if (c.firstSpawnAfter < 0.0)
      EXPECT_LT(firstSpawn, 0.0);
    else
      EXPECT_NEAR(firstSpawn, c.firstSpawnAfter, 0.05);  // the first physics step after the delay
  }
}

}  // namespace
}  // namespace dw::test
