#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace dw {

/// Identity of an engine object: a slot index and the generation that slot had when the object was made.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  constexpr bool operator==(const ObjectId&) const = default;
};

class Object;

namespace detail {
/// One slot of the object table: the object living in it and the slot's generation.
struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
/// The table's slots as handles read them, kept current by the table whenever it grows (Object.cpp). Handles
/// are resolved all the time: this read is inline.
inline const ObjectSlot* gObjectSlots = nullptr;
inline std::size_t gObjectSlotCount = 0;
}  // namespace detail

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
  static Object* Resolve(ObjectId id) noexcept {
    if (id.index == 0 || id.index >= detail::gObjectSlotCount) return nullptr;
    const detail::ObjectSlot& slot = detail::gObjectSlots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  /// Number of live objects (tests and statistics).
  static std::size_t LiveCount() noexcept;

 private:
  ObjectId id_;
};

}  // namespace dw
