#pragma once
#include <string>
#include <vector>

#include "platform/engine/Log.hpp"

namespace dw::test {

/// Collects log lines for the lifetime of the object (and keeps them off the test output).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  /// Number of lines containing `text`.
  int Count(const std::string& text) const;
  bool Contains(const std::string& text) const { return Count(text) > 0; }

 private:
  std::vector<std::string> lines_;
  bool wasEnabled_;
};

}  // namespace dw::test
