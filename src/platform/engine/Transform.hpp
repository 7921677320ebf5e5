#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "Math.hpp"

namespace dw {

class GameObject;

/// Position, rotation about the depth axis and scale of an object, relative to its parent.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  [[nodiscard]] GameObject& gameObject() const { return owner_; }

  [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  /// Rotation about the depth axis, in degrees.
  [[nodiscard]] float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  [[nodiscard]] Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  [[nodiscard]] Vector3 position() const;
  void SetPosition(Vector3 p);
  [[nodiscard]] float rotation() const;
  void SetRotation(float degrees);
  [[nodiscard]] Vector3 worldScale() const;
  void Translate(Vector3 delta) { SetPosition(position() + delta); }

  [[nodiscard]] Vector3 LocalToWorld(Vector3 local) const;
  [[nodiscard]] Vector3 WorldToLocal(Vector3 world) const;

  [[nodiscard]] Transform* parent() const { return parent_; }
  /// Moves this transform under `parent` (nullptr: to the root). With keepWorldPose the world pose is kept.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  [[nodiscard]] Transform* root();
  [[nodiscard]] std::size_t childCount() const { return children_.size(); }
  [[nodiscard]] Transform* GetChild(std::size_t index) const { return children_.at(index); }
  [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
  /// A descendant by name or by a "a/b/c" path of names, or nullptr.
  [[nodiscard]] Transform* Find(std::string_view path) const;
  [[nodiscard]] bool IsChildOf(const Transform& other) const;
  [[nodiscard]] std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void MakeLastSibling();
  /// Moves every child to the root, keeping world poses.
  void DetachChildren();

  /// Set whenever this transform or an ancestor moves; readers (physics) clear it.
  bool hasChanged = true;
  /// Counts the times any transform was marked changed: a reader that saw the same count last time knows that
  /// no `hasChanged` was set since (physics skips its sync before each query that way).
  [[nodiscard]] static uint64_t changeCount() { return changeCount_; }
  /// Sets `hasChanged` from outside a move (a new physics layer), counting it like a move.
  void MarkChangedWithoutMoving() {
    hasChanged = true;
    ++changeCount_;
  }

 private:
  friend class Scene;
  void MarkChanged();
  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  float localRotation_ = 0.0f;
  Vector3 localScale_{1, 1, 1};
  static inline uint64_t changeCount_ = 0;
};

}  // namespace dw
