/*
 * Keeps each transform's pose relative to its parent and derives world values by walking up the
 * parents on every call, with nothing cached. Setters store local values and then flag the whole
 * subtree as changed. SetParent relinks the hierarchy, tells the scene about root changes and
 * refreshes components if the move altered whether the object is active.
 */
#include "Transform.hpp"

#include <algorithm>
#include <cassert>

#include "GameObject.hpp"
#include "Scene.hpp"

namespace dw {
namespace {
// Turns about the z axis, counter-clockwise with y up: (1, 0) by 90 degrees gives (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0.0f) return v;
  const float r = degrees * math::kDeg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// An axis scaled to zero can't be inverted; it yields 0 instead of infinity or NaN.
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
}  // namespace

void Transform::MarkChanged() {
  hasChanged = true;
  ++changeCount_;
  // Descendants' world poses depend on this one, so they count as changed too.
  for (Transform* child : children_) child->MarkChanged();
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkChanged();
}
void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkChanged();
}
void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkChanged();
}

Vector3 Transform::LocalToWorld(Vector3 local) const {
  // Scale, then rotate, then move: (1, 0) with scale 2, rotation 90 and position (5, 0) goes
  // through (2, 0) and (0, 2) to (5, 2).
  const Vector3 p = Rotate(Vector3::Scale(local, localScale_), localRotation_) + localPosition_;
  return parent_ ? parent_->LocalToWorld(p) : p;
}

// Undoes LocalToWorld in reverse order, starting from the outermost parent.
Vector3 Transform::WorldToLocal(Vector3 world) const {
  const Vector3 inParent = parent_ ? parent_->WorldToLocal(world) : world;
  const Vector3 unrotated = Rotate(inParent - localPosition_, -localRotation_);
  return {SafeDiv(unrotated.x, localScale_.x), SafeDiv(unrotated.y, localScale_.y),
          SafeDiv(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const { return parent_ ? parent_->LocalToWorld(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->WorldToLocal(p) : p); }

// Angles are summed without wrapping, so 270 under 180 reads 450.
float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }

Vector3 Transform::worldScale() const {
  return parent_ ? Vector3::Scale(parent_->worldScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
  if (newParent == parent_) return;
  // A cycle would make the walks up and down the tree endless.
  assert(newParent != this && (!newParent || !newParent->IsChildOf(*this)));
  // The world pose and activity must be read before relinking, while the old parent still applies.
  const Vector3 worldPos = position();
  const float worldRot = rotation();
  const Vector3 keptScale = worldScale();
  const bool wasActive = owner_.activeInTree();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  }
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  // Comes after parent_ is set, because the scene reads it to decide whether the object is a root.
  if (Scene* scene = owner_.scene()) scene->OnParentChanged(owner_);
  if (keepWorldPose) {
    localPosition_ = parent_ ? parent_->WorldToLocal(worldPos) : worldPos;
    localRotation_ = parent_ ? worldRot - parent_->rotation() : worldRot;
    const Vector3 ps = parent_ ? parent_->worldScale() : Vector3{1, 1, 1};
    // A world scale of 2 under a parent scaled 4 becomes a local 0.5.
    localScale_ = {SafeDiv(keptScale.x, ps.x), SafeDiv(keptScale.y, ps.y), SafeDiv(keptScale.z, ps.z)};
  }
  MarkChanged();
  if (wasActive != owner_.activeInTree()) {
    if (Scene* scene = owner_.scene()) scene->RefreshTree(owner_);
  }
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->owner_.name != head) continue;
    if (slash == std::string_view::npos) return child;
    // A failed branch doesn't end the search: for "Arm/Hand", a second child "Arm" is tried if the
    // first has no "Hand".
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

std::size_t Transform::GetSiblingIndex() const {
  if (!parent_) return owner_.scene() ? owner_.scene()->RootIndex(owner_) : 0;
  const auto& siblings = parent_->children_;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (!parent_) {
    if (owner_.scene()) owner_.scene()->SetRootIndex(owner_, index);
    return;
  }
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // The index applies to the list after removal: moving A to 1 in [A, B, C] gives [B, A, C].
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

// The largest index is clamped to the end of the list.
void Transform::MakeLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

}  // namespace dw
