/*
 * Compares what the log writes with what a standard output stream would write for the same values.
 * Each call sends its arguments down both ways, and the texts must match to the letter. The last
 * part writes two lines in a row to see that the first leaves no trace in the second.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

template <class... Args>
std::string AsStreamed(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

template <class... Args>
void ExpectLoggedAsStreamed(const Args&... args) {
  // The capture has to be open before the line is logged.
  LogCapture log;
  Log::Info(args...);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines().front(), AsStreamed(args...));
}

TEST(Log, ALineReadsAsTheStreamedPartsWouldWhateverTheirTypes) {
  const std::string text = "a string longer than the room a short string keeps in itself";
  const char* pointer = "pointer";
  const char word[] = "array";
  ExpectLoggedAsStreamed("Number of jumps left --: ", 2);
  ExpectLoggedAsStreamed(text, std::string_view("view"), pointer, word, 'c');
  // The large negative value is one past what a double holds exactly, so a detour through floating
  // point would change it.
  ExpectLoggedAsStreamed(-17, 0, 4294967295u, static_cast<int64_t>(-9007199254740993LL), static_cast<uint64_t>(~0ull),
                         static_cast<short>(-3), static_cast<std::size_t>(42));
  // Streams round to six significant digits by default, so 1234567 reads 1.23457e+06.
  ExpectLoggedAsStreamed(0.1f, 1.0f / 3.0f, 2.5, -1e-7, 1e21, 100000.0, 1234567.0f);
  ExpectLoggedAsStreamed(true, false, static_cast<unsigned char>('u'), static_cast<signed char>('s'));
  // A path is streamed inside double quotes, and the log has to write them too.
  ExpectLoggedAsStreamed(std::filesystem::path("data/a b.json"), " left");
  // Lines come one after another from the same room: a long one leaves nothing of itself in a short one.
  LogCapture log;
  Log::Info(text, text);
  Log::Warning("short ", 1);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[1], "short 1");
}

}  // namespace
}  // namespace dw::test
