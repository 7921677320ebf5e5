#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace dw {

/// `dynamic_cast<T*>(p)` for a polymorphic `p`, remembered per most-derived type.
///
/// Finding a component by type is the engine's most common question (every sprite asks its parents for a body
/// every frame, the UI layout asks every element what it is), and a plain dynamic_cast walks the class
/// hierarchy and compares type names as strings each time. For a given most-derived type, the answer (no, or
/// yes at this byte offset) never changes, so each target type keeps a small table keyed by the object's
/// type_info and asks dynamic_cast only the first time it meets a type. Two type_info objects for one type
/// would only cost a second entry, never a wrong answer.
template <class T, class From>
T* TypeCast(From* p) {
  static_assert(std::is_polymorphic_v<From> && std::is_polymorphic_v<T>);
  static_assert(!std::is_const_v<From> || std::is_const_v<T>, "the cast keeps const");
  if (!p) return nullptr;
  const std::type_info* type = &typeid(*p);
  if constexpr (std::is_base_of_v<std::remove_cv_t<From>, std::remove_cv_t<T>>)
    if (type == &typeid(T)) return static_cast<T*>(p);

  constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = kNotA;
  };
  constexpr std::size_t kSlots = 32;  // a power of two: the types one kind of question meets in a frame
  thread_local Slot slots[kSlots];
  Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) & (kSlots - 1)];
  if (slot.type != type) {
    T* cast = dynamic_cast<T*>(p);
    slot.type = type;
    slot.offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(p) : kNotA;
  }
  if (slot.offset == kNotA) return nullptr;
  using Byte = std::conditional_t<std::is_const_v<T>, const char, char>;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(p) + slot.offset);
}

}  // namespace dw
