#pragma once
#include <cstdint>
#include <string>

namespace dw {

/// Identity of an engine object: a slot index and the generation that slot had when the object was made.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  constexpr bool operator==(const ObjectId&) const = default;
};

/// Base of everything a handle can point at (game objects and components). Each object owns a slot in a
/// process-wide table; the slot's generation moves on when the object dies, so old handles read empty.
class Object {
 public:
  Object();
  /// A copy is a new object with its own identity.
  Object(const Object&);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  [[nodiscard]] ObjectId Id() const noexcept { return id_; }

  /// The live object a handle names, or nullptr.
  static Object* Resolve(ObjectId id) noexcept;
  /// Number of live objects (tests and statistics).
  static std::size_t LiveCount() noexcept;

 private:
  ObjectId id_;
};

}  // namespace dw
