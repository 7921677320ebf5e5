/*
 * Keeps the process-wide slot table that gives each Object its identity. Construction takes a
 * slot, a freed one first, and destruction empties it and moves its generation on, so
 * Object::Resolve turns away ids made earlier.
 */
#include "Object.hpp"

#include <vector>

namespace dw {
namespace {
using Slot = detail::ObjectSlot;

struct Table {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  std::size_t live = 0;

  Table() {
    slots.reserve(4096);
    freeSlots.reserve(4096);
    slots.push_back({});  // index 0 is never used, so a zero handle is always empty
    Publish();
  }
  // Handles resolved while the program shuts down find nothing.
  ~Table() { detail::gObjectSlotCount = 0; }
  void Publish() const {
    detail::gObjectSlots = slots.data();
    detail::gObjectSlotCount = slots.size();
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
    // push_back may have moved the storage, so the pointer and count that Resolve reads inline
    // must be refreshed.
    t.Publish();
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
  // Generation 0 is kept for empty ids: 4294967295 wraps to 0 and becomes 1.
  if (++slot.generation == 0) slot.generation = 1;
  t.freeSlots.push_back(id_.index);
  --t.live;
}

std::size_t Object::LiveCount() noexcept { return TheTable().live; }

}  // namespace dw
