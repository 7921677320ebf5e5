/*
 * Builds paths to sound files under the test fixtures' audio directory.
 */
#pragma once
#include <string>

namespace dw::test {
inline std::string AudioFixture(const std::string& name) {
  return std::string(DASHWELL_TEST_FIXTURES_DIR) + "/audio/" + name;
}
}  // namespace dw::test
