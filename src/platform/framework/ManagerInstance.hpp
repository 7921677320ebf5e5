#pragma once
#include "platform/engine/Instance.hpp"
#include "platform/engine/TypeCast.hpp"

namespace dw {

/// The registered manager of kind Base (the singleton slot), or nullptr when the slot is empty.
template <class Base>
Base* RegisteredInstance() {
  for (ObjectId id : Engine::Get().instances()) {
    auto* b = static_cast<Behaviour*>(Object::Resolve(id));
    if (!b || !b->owner() || b->gameObject().destroying()) continue;
    if (Base* base = TypeCast<Base>(b)) return base;
  }
  return nullptr;
}

/// The manager of kind T in the slot of kind Base: the registered one if it is a T (nullptr if it is some other
/// Base), else the scene's T, else a new object carrying a new T.
template <class Base, class T>
T* SlotInstance() {
  if (Base* registered = RegisteredInstance<Base>()) return TypeCast<T>(registered);
  return &Instance<T>();
}

/// The same without making one: nullptr when the scene has no T either.
template <class Base, class T>
T* SlotFindInstance() {
  if (Base* registered = RegisteredInstance<Base>()) return TypeCast<T>(registered);
  return FindInstance<T>();
}

}  // namespace dw
