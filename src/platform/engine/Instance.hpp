#pragma once
#include <algorithm>

#include "Behaviour.hpp"
#include "Engine.hpp"
#include "TypeCast.hpp"

namespace dw {

/// Registers a manager as the scene's instance of its kind (call it from Awake).
inline void RegisterInstance(Behaviour& manager) {
  auto& slots = Engine::Get().instances();
  slots.erase(std::remove_if(slots.begin(), slots.end(), [](ObjectId id) { return !Object::Resolve(id); }),
              slots.end());
  if (std::find(slots.begin(), slots.end(), manager.Id()) == slots.end()) slots.push_back(manager.Id());
}

/// The scene's manager of kind T: the registered instance if it is a T (or derives from T), else the first
/// T found in the scene, else a new empty object carrying a new T.
template <class T>
T& Instance() {
  Engine& engine = Engine::Get();
  for (ObjectId id : engine.instances()) {
    auto* b = static_cast<Behaviour*>(Object::Resolve(id));
    if (!b || !b->owner() || b->gameObject().destroying()) continue;
    if (T* t = TypeCast<T>(b)) return *t;
  }
  if (T* found = engine.scene().template FindObjectOfType<T>(true)) {
    RegisterInstance(*found);
    return *found;
  }
  T& created = engine.scene().CreateObject(T::kTypeName).template AddComponent<T>();
  RegisterInstance(created);
  return created;
}

/// The registered or scene instance of T without creating one; nullptr when there is none.
template <class T>
T* FindInstance() {
  Engine& engine = Engine::Get();
  // Asked for many times a frame. The registered T found last stays the answer while it lives: the entries
  // before it are no T, dead or being destroyed, and stay so; registering only adds entries after it.
  static const Engine* lastEngine = nullptr;
  static ObjectId last;
  if (lastEngine == &engine)
    if (auto* b = static_cast<Behaviour*>(Object::Resolve(last)); b && b->owner() && !b->gameObject().destroying())
      return TypeCast<T>(b);
  for (ObjectId id : engine.instances()) {
    auto* b = static_cast<Behaviour*>(Object::Resolve(id));
    if (b && b->owner() && !b->gameObject().destroying())
      if (T* t = TypeCast<T>(b)) {
        lastEngine = &engine;
        last = id;
        return t;
      }
  }
  return engine.scene().template FindObjectOfType<T>(true);
}

}  // namespace dw
