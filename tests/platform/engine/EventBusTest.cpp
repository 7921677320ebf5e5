// Typed records delivered synchronously in registration order.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/EventBus.hpp"

namespace dw::test {
namespace {

struct Shout {
  std::string word;
};
struct Whisper {
  int n;
};

TEST(EventBus, DeliversAtOnceInRegistrationOrderToTheRecordsListenersOnly) {
  EventBus bus;
  std::string log;
  // The returned subscription has to be kept in a variable, since destroying it ends the
  // listening.
  Subscription a = bus.Listen<Shout>([&](const Shout& s) { log += "a:" + s.word + " "; });
  Subscription b = bus.Listen<Shout>([&](const Shout& s) { log += "b:" + s.word + " "; });
  // Listens for another record type, so raising a Shout must leave no "whisper" in the log.
  Subscription w = bus.Listen<Whisper>([&](const Whisper&) { log += "whisper "; });
  bus.Raise(Shout{"go"});
  EXPECT_EQ(log, "a:go b:go ");
}

TEST(EventBus, ListeningOrLeavingDuringADeliveryTakesEffectOnTheNextRaise) {
  EventBus bus;
  std::vector<std::string> calls;
  // Both are declared ahead of the first listener because its lambda captures them by reference
  // and changes them while it runs.
  Subscription late;
  Subscription second;
  Subscription first = bus.Listen<Shout>([&](const Shout&) {
    calls.push_back("first");
    second.Disconnect();  // leaves during the delivery
    // Without this check, the second raise would replace the late subscription while it is due to
    // be called.
    if (!late.connected()) late = bus.Listen<Shout>([&](const Shout&) { calls.push_back("late"); });
  });
  second = bus.Listen<Shout>([&](const Shout&) { calls.push_back("second"); });
  bus.Raise(Shout{});
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  bus.Raise(Shout{});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventBus, NestedRaisesAndSelfRemovalAreSafe) {
  EventBus bus;
  int depth = 0, maxDepth = 0;
  Subscription self;
  // The lambda refers to self, which receives its subscription only after Listen returns; that is
  // in time, as nothing is raised before then.
  self = bus.Listen<Whisper>([&](const Whisper& w) {
    maxDepth = std::max(maxDepth, ++depth);
    if (w.n < 3) bus.Raise(Whisper{w.n + 1});
    // Raises nest for n = 0, 1, 2 and 3, giving a depth of 4. The listener leaves at the deepest
    // one, while its three outer calls are still running.
    if (w.n == 3) self.Disconnect();
    --depth;
  });
  bus.Raise(Whisper{0});
  EXPECT_EQ(maxDepth, 4);
  EXPECT_EQ(bus.ListenerCount<Whisper>(), 0u);
}

TEST(EventBus, ASubscriptionDisconnectsWhenDestroyedAndCopiesAreEmpty) {
  EventBus bus;
  int calls = 0;
  {
    Subscription s = bus.Listen<Whisper>([&](const Whisper&) { ++calls; });
    // Copying does not share the connection: s alone keeps it, and its end of scope stops the
    // calls at 1.
    Subscription copy = s;
    EXPECT_FALSE(copy.connected());
    bus.Raise(Whisper{1});
  }
  bus.Raise(Whisper{2});
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace dw::test
