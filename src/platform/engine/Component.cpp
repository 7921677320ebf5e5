/*
 * Passes name and transform queries on to the owner, which must therefore exist, and tells the
 * owner's scene when the enabled flag really changes.
 */
#include "Component.hpp"

#include "GameObject.hpp"
#include "Scene.hpp"

namespace dw {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_ && owner_->scene()) owner_->scene()->RefreshComponent(*this, false);
}

}  // namespace dw
