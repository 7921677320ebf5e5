// The sports hall played by the autopilot from its scene files: on the way to the goal it plays each sport's
// move where its section asks for it — dunks at hoops, handball and volleyball throws into their goals, floorball
// shots into the cage — rather than only jumping through.
#include <cstdint>
#include <map>

#include "LevelRunWorld.hpp"
#include "objects/sports/BasketHoop.hpp"
#include "platform/engine/Behaviour.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

/// Counts the dunks: a hoop that was unused last frame and is used now.
class DunkWatch : public Behaviour {
 public:
  DASHWELL_COMPONENT(DunkWatch)
  int dunks = 0;
  void LateUpdate() override {
    for (BasketHoop* hoop : gameObject().scene()->FindObjectsOfType<BasketHoop>()) {
      const ObjectId id = hoop->Id();
      bool& wasUnused = unused_[(uint64_t{id.index} << 32) | id.generation];
      if (wasUnused && !hoop->notYetUsed) ++dunks;
      wasUnused = hoop->notYetUsed;
    }
  }

 private:
  // By the hoop's object id (index and generation).
  std::map<uint64_t, bool> unused_;
};

TEST(IndoorSportsRun, TheAutopilotPlaysEachSportOnTheWayToTheGoal) {
  LogCapture log;
  LevelRunWorld run("LevelIndoorSports", 3);
  ASSERT_TRUE(run.opened);
  auto& dunks = run.engine.scene().CreateObject("Watch").AddComponent<DunkWatch>();
  run.RunUntilEnd(600.0);
  GameManager* game = LevelRunWorld::Game();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->Status(), GameStatus::GoalReached);
  // Each goal logs the ball that reached it.
  EXPECT_GE(log.Count("collider with ball ThrownHandball"), 1) << "no handball goal";
  EXPECT_GE(log.Count("collider with ball ThrownVolleyball"), 1) << "no volleyball over the net";
  EXPECT_GE(log.Count("collider with ball ShotFloorball"), 1) << "no floorball shot";
  EXPECT_GE(dunks.dunks, 1) << "no dunk";
}

}  // namespace
}  // namespace dw::test
