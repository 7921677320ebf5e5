// The remembered cast gives what dynamic_cast gives, the first time and every time after, for plain bases,
// interfaces mixed in at an offset, const objects and unrelated types.
#include <gtest/gtest.h>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/TypeCast.hpp"

namespace dw::test {
namespace {

struct Noisy {
  virtual ~Noisy() = default;
  int volume = 3;
};

class Plain : public Behaviour {
 public:
  DASHWELL_COMPONENT(Plain)
};
class Loud : public Plain, public Noisy {
 public:
  DASHWELL_COMPONENT(Loud)
};
class Quiet final : public Behaviour {
 public:
  DASHWELL_COMPONENT(Quiet)
};

TEST(TypeCast, AnswersAsDynamicCastDoesEveryTime) {
  Plain plain;
  Loud loud;
  Quiet quiet;
  Component* components[] = {&plain, &loud, &quiet};
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    for (Component* c : components) {
      EXPECT_EQ(TypeCast<Plain>(c), dynamic_cast<Plain*>(c));
      EXPECT_EQ(TypeCast<Loud>(c), dynamic_cast<Loud*>(c));
      EXPECT_EQ(TypeCast<Quiet>(c), dynamic_cast<Quiet*>(c));
      EXPECT_EQ(TypeCast<Behaviour>(c), dynamic_cast<Behaviour*>(c));
      // An interface beside the component's own line sits at an offset within the object.
      EXPECT_EQ(TypeCast<Noisy>(c), dynamic_cast<Noisy*>(c));
      const Component* constant = c;
      EXPECT_EQ(TypeCast<const Noisy>(constant), dynamic_cast<const Noisy*>(constant));
    }
  }
  ASSERT_NE(TypeCast<Noisy>(static_cast<Component*>(&loud)), nullptr);
  EXPECT_EQ(TypeCast<Noisy>(static_cast<Component*>(&loud))->volume, 3);
  EXPECT_EQ(TypeCast<Plain>(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace dw::test
