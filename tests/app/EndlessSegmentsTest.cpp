// The endless City played by the autopilot for a long while: every segment its pool gives out again comes back
// with all the coins and letters it was made with, so the run still scores coins in its last minute.
#include <unistd.h>

#include "LevelRunWorld.hpp"
#include "generation/FollowingChunkPooler.hpp"
#include "objects/DWCoin.hpp"
#include "objects/Letter.hpp"
#include "platform/engine/Behaviour.hpp"

#ifndef DASHWELL_ENDLESS_SOAK_MINUTES
#define DASHWELL_ENDLESS_SOAK_MINUTES 20
#endif

namespace dw::test {
namespace {

/// Watches the level's segment pools after every frame: each time a pooled segment appears again it counts the
/// coins and letters it holds that are switched off, and it counts every coin the player takes.
class SegmentWatch : public Behaviour {
 public:
  DASHWELL_COMPONENT(SegmentWatch)

  int reuses = 0;
  /// Re-used segments that came back with a coin or a letter missing.
  int incomplete = 0;
  long coinsTaken = 0;

  void LateUpdate() override {
    if (poolers_.empty())
      for (FollowingChunkPooler* pooler : gameObject().scene()->FindObjectsOfType<FollowingChunkPooler>(true))
        poolers_.emplace_back(*pooler);
    for (const Ref<FollowingChunkPooler>& pooler : poolers_)
      if (const FollowingChunkPooler* p = pooler.Get())
        for (const Ref<GameObject>& ref : p->_pooledObjects) Look(ref);
    for (auto& [coin, taken] : coins_) {
      const DWCoin* c = coin.Get();
      const bool now = c && c->wasCollected;
      if (now && !taken) ++coinsTaken;
      taken = now;
    }
  }

 private:
  struct Segment {
    Ref<GameObject> object;
    bool active = false;
    int appearances = 0;
  };

  void Look(const Ref<GameObject>& ref) {
    GameObject* object = ref.Get();
    if (!object) return;
    Segment* seen = nullptr;
    for (Segment& s : segments_)
      if (s.object.Get() == object) seen = &s;
    if (!seen) {
      segments_.push_back({ref, false, 0});
      seen = &segments_.back();
      for (DWCoin* coin : object->GetComponentsInChildren<DWCoin>(true)) coins_.emplace_back(Ref<DWCoin>(*coin), false);
    }
    const bool active = object->activeInTree();
    if (active && !seen->active && ++seen->appearances > 1) {
      ++reuses;
      bool whole = true;
      for (const DWCoin* coin : object->GetComponentsInChildren<DWCoin>(true))
        whole = whole && coin->gameObject().activeFlag();
      for (const Letter* letter : object->GetComponentsInChildren<Letter>(true))
        whole = whole && letter->gameObject().activeFlag();
      if (!whole) ++incomplete;
    }
    seen->active = active;
  }

  std::vector<Ref<FollowingChunkPooler>> poolers_;
  std::vector<Segment> segments_;
  std::vector<std::pair<Ref<DWCoin>, bool>> coins_;
};

TEST(EndlessSegments, ReusedSegmentsComeBackWholeAndTheLastMinuteStillScoresCoins) {
  constexpr double kMinutes = DASHWELL_ENDLESS_SOAK_MINUTES;
  LevelRunWorld run("LevelCityEndless", 2);
  ASSERT_TRUE(run.opened);
  auto& watch = run.engine.scene().CreateObject("SegmentWatch").AddComponent<SegmentWatch>();
  run.RunUntilEnd((kMinutes - 1.0) * 60.0);
  GameManager* game = LevelRunWorld::Game();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->Status(), GameStatus::GameInProgress) << "the autopilot lost the run before its last minute";
  const long coinsBefore = watch.coinsTaken;
  run.RunUntilEnd(60.0);
  ASSERT_EQ(game->Status(), GameStatus::GameInProgress);
  EXPECT_GT(watch.reuses, 50) << "the pools gave their segments out again";
  EXPECT_EQ(watch.incomplete, 0) << "of " << watch.reuses << " re-used segments";
  EXPECT_GT(watch.coinsTaken - coinsBefore, 20) << "coins taken in the last minute, of " << watch.coinsTaken;
}

}  // namespace
}  // namespace dw::test
