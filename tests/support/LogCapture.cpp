/*
 * Routes the global log into a vector while the object lives, then restores the enabled flag.
 */
#include "LogCapture.hpp"

namespace dw::test {

LogCapture::LogCapture() : wasEnabled_(Log::Enabled()) {
  Log::SetEnabled(true);
  Log::SetSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
  // The sink captures `this`, so it must go before `lines_` does.
  Log::SetSink({});
  Log::SetEnabled(wasEnabled_);
}

int LogCapture::Count(const std::string& text) const {
  int n = 0;
  for (const auto& l : lines_) n += l.find(text) != std::string::npos ? 1 : 0;
  return n;
}

}  // namespace dw::test
