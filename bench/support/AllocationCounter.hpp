#pragma once
#include <cstddef>

namespace dw::bench {

/// Heap allocations made through operator new since the program started (linking this replaces operator new).
std::size_t AllocationCount();

}  // namespace dw::bench
