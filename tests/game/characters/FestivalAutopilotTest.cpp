// The autopilot on the festival runner: it hops onto the crowd and surfs it, rides an umbrella it values and
// takes the hats on its way.
#include "AutopilotWorld.hpp"
#include "characters/festival/HatsHandler.hpp"
#include "characters/festival/OrvaneJumperController.hpp"
#include "characters/festival/Umbrella.hpp"

namespace dw::test {
namespace {

TEST(FestivalAutopilot, ItSurfsTheCrowdRidesTheUmbrellaAndStacksTheHats) {
  AutopilotWorld w;
  w.Start(8.0f, true, "prefabs/characters/FestivalRunner");
  w.Ground(-10.0f, 100.0f);
  // A crowd to hop onto, as the festival's segments lay it: solid ground with the crowd's mark on it.
  GameObject& crowd = w.AddGround(50.0f, 60.0f, 1.2f, &w.course->transform());
  GameObject& people = w.scene().CreateObject("People", &crowd.transform());
  people.SetLayer(PhysicsLayers::LayerIndex("Crowd"));
  auto& mark = people.AddComponent<BoxCollider2D>();
  mark.SetSize({10.0f, 1.0f});
  mark.SetIsTrigger(true);
  GameObject& umbrella = w.Place("Orvane_Umbrella", 25.0f, 3.4f);
  GameObject& hat = w.Place("Orvane_Hat", 38.0f, 0.6f);
  // A pool of mud under it, as the festival lays it: the ride goes over it.
  w.Place("Hazard", 29.0f, 0.0f);
  w.Place("Hazard", 30.0f, 0.0f);
  auto* runner = dynamic_cast<OrvaneJumperController*>(w.Character());
  ASSERT_NE(runner, nullptr);

  bool rode = false, surfed = false;
  const float from = w.course->transform().position().x;
  while (from - w.course->transform().position().x < 75.0f && w.Alive()) {
    w.world.Step();
    rode = rode || umbrella.GetComponent<Umbrella>()->playerAttach;
    surfed = surfed || runner->groundToCrowd;
  }
  EXPECT_TRUE(w.Alive());
  EXPECT_TRUE(rode) << "the umbrella over its line is a ride worth a jump; jumps " << w.pilot->jumpsStarted();
  EXPECT_TRUE(AutopilotWorld::Collected(hat));
  ASSERT_TRUE(runner->hatsHandler);
  EXPECT_EQ(runner->hatsHandler.Get()->count(), 1u) << "the hat it took sits on its head";
  EXPECT_TRUE(surfed) << "it hopped onto the crowd and surfed it";
}

}  // namespace
}  // namespace dw::test
