#pragma once
#include <vector>

class b2Fixture;
class b2World;

namespace dw {

class ContactReports;
class LayerTable;
class Rigidbody2D;

/// Box2D makes contacts only where a dynamic body takes part. A trigger on a kinematic body (or a kinematic body
/// crossing a static trigger) must still report its overlaps, so this finds those pairs itself after each step
/// and reports the changes like Box2D's own contacts.
class KinematicTriggers {
 public:
  explicit KinematicTriggers(ContactReports& reports);

  /// Finds the trigger overlaps of the kinematic bodies among static and kinematic fixtures.
  void Update(b2World& world, const std::vector<Rigidbody2D*>& bodies, const LayerTable& layers);
  /// The fixture is about to be destroyed: its overlaps end.
  void Forget(const b2Fixture* fixture);

 private:
  struct Pair {
    b2Fixture* a;
    b2Fixture* b;
    bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
  };
  void Report(const Pair& pair, bool touching);

  ContactReports& reports_;
  std::vector<Pair> previous_;
  std::vector<Pair> current_;
  std::vector<b2Fixture*> found_;
};

}  // namespace dw
