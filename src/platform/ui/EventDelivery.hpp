#pragma once
#include "platform/engine/GameObject.hpp"
#include "platform/engine/SafeCall.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/engine/TypeCast.hpp"

namespace dw::ui::events {

/// Whether an active, enabled component of the object handles H.
template <class H>
bool CanHandle(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->enabledInTree() && TypeCast<H>(c.get())) return true;
  return false;
}

/// Calls `call(handler)` on every active, enabled H of the object (each guarded: a throwing handler is logged);
/// true if there was one.
template <class H, class F>
bool Deliver(GameObject* object, F&& call) {
  if (!object) return false;
  bool handled = false;
  const auto& components = object->components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!c->enabledInTree()) continue;
    if (H* handler = TypeCast<H>(c)) {
      SafeCall(*c, H::kHook, [&] { call(*handler); });
      handled = true;
    }
  }
  return handled;
}

/// The object itself or its nearest parent that handles H, or nullptr.
template <class H>
GameObject* NearestHandler(GameObject* object) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    if (CanHandle<H>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

/// Sends the event to the nearest object up from `object` that handles it; returns that object.
template <class H, class F>
GameObject* DeliverToNearest(GameObject* object, F&& call) {
  GameObject* handler = NearestHandler<H>(object);
  if (handler) Deliver<H>(handler, call);
  return handler;
}

}  // namespace dw::ui::events
