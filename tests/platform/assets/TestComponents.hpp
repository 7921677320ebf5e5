/*
 * Supplies two component types, an enum and a nested record for tests that load objects from
 * files. Each Fields method pairs file keys with members, and the visitor passed in decides what
 * is done with a pair. RegisterTestComponents has to run before a file that names these components
 * is loaded.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/TextAsset.hpp"
#include "platform/engine/Behaviour.hpp"

namespace dw::test {

enum class Mood { Calm = 0, Angry = 3 };
DASHWELL_ENUM_NAMES(Mood, {Mood::Calm, "Calm"}, {Mood::Angry, "Angry"})

/// A component with one field of every kind the loaders know.
class Marker : public Behaviour {
 public:
  DASHWELL_COMPONENT(Marker)
  DASHWELL_FIELD_REFS
  template <class V>
  void Fields(V& v) {
    v("id", id);
  }
  void Awake() override { ++awakened; }
  int id = 0;
  // Left out of Fields, so it is neither read nor written: a woken copy with 1 still gives the
  // same JSON as its template with 0.
  int awakened = 0;
};

struct Waypoint {
  std::string label;
  Vector3 at;
  Ref<GameObject> marker;
  template <class V>
  void Fields(V& v) {
    v("label", label);
    v("at", at);
    v("marker", marker);
  }
};

class Mover : public Behaviour {
 public:
  DASHWELL_COMPONENT(Mover)
  DASHWELL_FIELD_REFS
  template <class V>
  void Fields(V& v) {
    v("speed", speed);
    v("lives", lives);
    v("mood", mood);
    v("target", target);
    v("buddy", buddy);
    v("route", route);
    v("tint", tint);
    v("flags", flags);
    v("script", script);
  }
  void Awake() override { ++awakened; }

  float speed = 1.0f;
  int lives = 3;
  Mood mood = Mood::Calm;
  Ref<GameObject> target;
  Ref<Marker> buddy;
  std::vector<Waypoint> route;
  Color tint;
  std::map<std::string, bool> flags;
  AssetRef<TextAsset> script;
  int awakened = 0;
};

inline void RegisterTestComponents() {
  Services::Get<ComponentRegistry>().Register<Marker>();
  Services::Get<ComponentRegistry>().Register<Mover>();
}

}  // namespace dw::test
