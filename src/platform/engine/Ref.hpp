#pragma once
#include <type_traits>

#include "Object.hpp"

namespace dw {

/// A handle to an object that may die: reads as empty once the object has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: an empty handle from nullptr reads naturally
  Ref(T* object) : id_(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}  // NOLINT
  Ref(T& object) : id_(static_cast<const Object&>(object).Id()) {}                         // NOLINT
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : id_(other.Id()) {}  // NOLINT: a handle to a derived type is one to its base

  /// The object, or nullptr once it is gone.
  [[nodiscard]] T* Get() const noexcept { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const noexcept { return Get(); }
  T& operator*() const noexcept { return *Get(); }
  explicit operator bool() const noexcept { return Get() != nullptr; }
  [[nodiscard]] ObjectId Id() const noexcept { return id_; }
  void Reset() noexcept { id_ = {}; }

  bool operator==(const Ref& o) const noexcept { return id_ == o.id_; }
  bool operator==(const T* o) const noexcept { return Get() == o; }

 private:
  ObjectId id_;
};

}  // namespace dw
