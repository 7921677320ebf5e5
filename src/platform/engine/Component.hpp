#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Object.hpp"

namespace dw {

class GameObject;
class Transform;
class Scene;
class RefVisitor;

/// Declares the members every concrete component needs: its type name and a copy for Instantiate.
/// Put it in the public section of the class.
#define DASHWELL_COMPONENT(Type)                              \
  static constexpr const char* kTypeName = #Type;             \
  const char* TypeName() const override { return kTypeName; } \
  std::unique_ptr<::dw::Component> Clone() const override { return std::make_unique<Type>(*this); }

/// A piece of state or behaviour attached to a game object. Lifecycle hooks are called by the engine;
/// an exception thrown from any of them is caught, logged with the object and hook name, and ignored.
class Component : public Object {
 public:
  Component() = default;
  /// Copies settings only: the copy belongs to no object and has not been woken.
  Component(const Component& other);
  ~Component() override = default;

  [[nodiscard]] virtual const char* TypeName() const = 0;
  /// A fresh copy of this component's settings (Instantiate uses it).
  [[nodiscard]] virtual std::unique_ptr<Component> Clone() const = 0;
  /// Reports every handle field, so Instantiate can point references within a copied tree at the copy.
  virtual void VisitRefs(RefVisitor&) {}

  [[nodiscard]] GameObject& gameObject() const { return *owner_; }
  /// The object this component is attached to, or nullptr for a detached copy.
  [[nodiscard]] GameObject* owner() const { return owner_; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] const std::string& name() const;

  /// The user's enabled flag; a component runs only when enabled and its object is active in the hierarchy.
  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, active in the hierarchy and not being destroyed: what "is active and enabled" means.
  [[nodiscard]] bool enabledInTree() const { return enabledActive_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  /// Called once when the object first becomes active (even if this component is disabled).
  virtual void Awake() {}
  /// Called each time the component becomes active and enabled.
  virtual void OnEnable() {}
  /// Called each time the component stops being active and enabled.
  virtual void OnDisable() {}
  /// Called once before the component is freed, if it was woken.
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledActive_ = false;
  bool destroying_ = false;
};

}  // namespace dw
