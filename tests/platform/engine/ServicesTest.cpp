// Who provides a service: the newest provider alive answers, and the one before answers again when it ends.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Services.hpp"

namespace dw::test {
namespace {

struct Clipboard {
  int id = 0;
};

TEST(ServicesTest, TheNewestProviderAnswersUntilItEndsWhateverTheOrder) {
  EXPECT_EQ(Services::Find<Clipboard>(), nullptr);
  Clipboard game{1}, test{2}, inner{3};
  {
    const ProvidedService<Clipboard> gameProvides(game);
    auto testProvides = std::make_unique<ProvidedService<Clipboard>>(test);
    {
      const ProvidedService<Clipboard> innerProvides(inner);
      EXPECT_EQ(Services::Get<Clipboard>().id, 3);
      EXPECT_EQ(Services::ProviderCount<Clipboard>(), 3u);
      // The middle provider ends first: the newest one still answers.
      testProvides.reset();
      EXPECT_EQ(Services::Get<Clipboard>().id, 3);
    }
    EXPECT_EQ(Services::Find<Clipboard>(), &game);
  }
  EXPECT_EQ(Services::Find<Clipboard>(), nullptr);
  EXPECT_EQ(Services::ProviderCount<Clipboard>(), 0u);
}

TEST(ServicesTest, AValueIsProvidedWhileItLives) {
  {
    const ProvidedValue<Clipboard> kept(Clipboard{7});
    ASSERT_NE(Services::Find<Clipboard>(), nullptr);
    EXPECT_EQ(Services::Find<Clipboard>(), &kept.get());
  }
  EXPECT_EQ(Services::Find<Clipboard>(), nullptr);
}

/// Notes which engine game code reaches from inside a frame.
class EngineProbe : public Behaviour {
 public:
  DASHWELL_COMPONENT(EngineProbe)
  void Update() override { seen = &Engine::Get(); }
  Engine* seen = nullptr;
};

TEST(ServicesTest, AnEngineIsTheOneGameCodeReachesWhileItRunsAFrame) {
  Engine game;
  EngineProbe& probe = game.scene().CreateObject("Probe").AddComponent<EngineProbe>();
  Engine test;  // newer: it answers outside the frames
  EXPECT_EQ(&Engine::Get(), &test);
  game.RunFrame(1.0 / 60.0);
  EXPECT_EQ(probe.seen, &game);
  EXPECT_EQ(&Engine::Get(), &test);
}

}  // namespace
}  // namespace dw::test
