#pragma once
#include "platform/framework/LinkedSpawnedObject.hpp"

namespace dw {

/// The game's level segment: entry and exit points for the spawner to chain.
class DWLinkedSpawnedObject : public LinkedSpawnedObject {
 public:
  DASHWELL_COMPONENT(DWLinkedSpawnedObject)
};

}  // namespace dw
