#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Component.hpp"
#include "Transform.hpp"
#include "TypeCast.hpp"

namespace dw {

/// An object of the scene: a name, tag and layer, a transform, and the components that give it behaviour.
/// Made and destroyed through its Scene; the scene owns it.
class GameObject : public Object {
 public:
  explicit GameObject(std::string objectName = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";

  [[nodiscard]] int layer() const { return layer_; }
  /// Changes the physics layer; the physics layer picks it up before its next step.
  void SetLayer(int layer);
  [[nodiscard]] bool HasTag(std::string_view t) const { return tag == t; }

  [[nodiscard]] Transform& transform() { return transform_; }
  [[nodiscard]] const Transform& transform() const { return transform_; }
  [[nodiscard]] Scene* scene() const { return scene_; }

  [[nodiscard]] bool activeFlag() const { return activeSelf_; }
  [[nodiscard]] bool activeInTree() const;
  void SetActive(bool active);

  /// Marks a root object to survive scene changes.
  void KeepAcrossScenes();
  [[nodiscard]] bool persistent() const { return persistent_; }
  /// Destroy has been called and takes effect at the end of the frame.
  [[nodiscard]] bool destroying() const { return destroying_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  /// Adds an already built component (Instantiate and the loaders use it).
  Component& Attach(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = As<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = As<T>(c.get())) out.push_back(t);
    return out;
  }
  /// This object's component of type T, else the first one below it in depth-first order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInTree()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls the message `method` on every behaviour of this object that declares it; false if none did.
  bool CallMessage(std::string_view method);

 private:
  friend class Scene;
  /// The component as a T, or nullptr (the renderer asks every sprite's parents for a body each frame).
  template <class T>
  static T* As(Component* c) {
    return TypeCast<T>(c);
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInTree()) return;
    for (const auto& c : components_)
      if (auto* t = As<T>(c.get())) out.push_back(t);
    for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(out, includeInactive);
  }

  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> pendingChildren_;  // only while Instantiate builds a copy
  Scene* scene_ = nullptr;
  std::size_t sceneSlot_ = 0;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool woken_ = false;
  bool persistent_ = false;
  bool destroying_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace dw
