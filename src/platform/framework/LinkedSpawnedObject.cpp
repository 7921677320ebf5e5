/*
 * Joins segments by their local entry and exit points, converted through the current transform at
 * each call.
 */
#include "LinkedSpawnedObject.hpp"

#include "platform/engine/GameObject.hpp"

namespace dw {

Vector3 LinkedSpawnedObject::EntryPointWorld() const { return transform().LocalToWorld(entryPoint); }

Vector3 LinkedSpawnedObject::ExitPointWorld() const { return transform().LocalToWorld(exitPoint); }

// Shifts by the entry point's remaining offset, so rotation and scale stay.
void LinkedSpawnedObject::PlaceEntryAt(Vector3 point) { transform().Translate(point - EntryPointWorld()); }

}  // namespace dw
