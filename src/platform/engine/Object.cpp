#include "Object.hpp"

#include <vector>

namespace dw {
namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  std::size_t live = 0;

  Table() {
    slots.reserve(4096);
    freeSlots.reserve(4096);
    slots.push_back({});  // index 0 is never used, so a zero handle is always empty
  }
};

Table& TheTable() {
  static Table table;
  return table;
}

ObjectId Allocate(Object* object) {
  Table& t = TheTable();
  uint32_t index;
  if (!t.freeSlots.empty()) {
    index = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[index].object = object;
  ++t.live;
  return {index, t.slots[index].generation};
}
}  // namespace

Object::Object() : id_(Allocate(this)) {}
Object::Object(const Object&) : id_(Allocate(this)) {}

Object::~Object() {
  Table& t = TheTable();
  Slot& slot = t.slots[id_.index];
  slot.object = nullptr;
  if (++slot.generation == 0) slot.generation = 1;
  t.freeSlots.push_back(id_.index);
  --t.live;
}

Object* Object::Resolve(ObjectId id) noexcept {
  Table& t = TheTable();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() noexcept { return TheTable().live; }

}  // namespace dw
