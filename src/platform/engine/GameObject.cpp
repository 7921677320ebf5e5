/*
 * Keeps an object's own state and components and, once it belongs to a scene, asks the scene to
 * refresh what a change affects. Without a scene, SetActive and Attach only record the change.
 * activeInTree is worked out on each call by climbing the parents, not stored.
 */
#include "GameObject.hpp"

#include "Behaviour.hpp"
#include "Scene.hpp"
#include "TypeCast.hpp"

namespace dw {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}
GameObject::~GameObject() = default;

bool GameObject::activeInTree() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (scene_) scene_->RefreshTree(*this);
}

void GameObject::SetLayer(int layer) {
  layer_ = layer;
  transform_.MarkChangedWithoutMoving();
}

void GameObject::KeepAcrossScenes() {
  if (transform_.parent()) {
    transform_.root()->gameObject().KeepAcrossScenes();
    return;
  }
  persistent_ = true;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  if (scene_) scene_->RefreshComponent(ref, false);
  return ref;
}

bool GameObject::CallMessage(std::string_view method) {
  bool received = false;
  // By index, since a called method may attach components and reallocate the vector.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (auto* b = TypeCast<Behaviour>(components_[i].get())) received |= b->CallMessage(method);
  }
  return received;
}

}  // namespace dw
