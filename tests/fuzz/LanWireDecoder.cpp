// The race's wire decoder as a libFuzzer target: any bytes are refused or read, never a fault, and what is read
// writes back to the same message.
#include <cstdint>
#include <cstdlib>

#include "platform/net/LanWire.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace dw::lan;
  const Decoded decoded = Decode(data, size);
  if (!decoded.message) {
    if (decoded.problem.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  if (decoded.otherVersion) return 0;  // a Refuse of another version: read, but not this version's bytes
  const std::vector<std::uint8_t> again = Encode(*decoded.message);
  const Decoded reread = Decode(again.data(), again.size());
  if (!reread.message || !(*reread.message == *decoded.message)) std::abort();
  return 0;
}
