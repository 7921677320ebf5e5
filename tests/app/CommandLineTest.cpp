// The command line: every option the README lists, and clear refusals.
#include <gtest/gtest.h>

#include "CommandLine.hpp"

namespace dw::test {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  const ParseResult r = ParseCommandLine(
      {"--edition",   "kiosk",   "--scene",      "Menu",     "--level",    "LevelCity", "--endless", "--windowed",
       "--seed",      "99",      "--data-dir",   "/tmp/x",   "--headless", "--frames",  "10",        "--autoplay",
       "--until-end", "--stats", "--screenshot", "shot.png", "-D",         "-SERVER",   "--data",    "/srv/dw"});
  // Stops with the parser's own message, as the values below mean nothing after a refusal.
  ASSERT_TRUE(r.ok()) << r.error;
  const CommandLine& o = r.options;
  EXPECT_EQ(o.edition, Edition::Kiosk);
  EXPECT_EQ(o.scene, "Menu");
  EXPECT_EQ(o.level, "LevelCity");
  // Seven switches share this check, so one left unset fails it without telling which.
  EXPECT_TRUE(o.endless && o.windowed && o.headless && o.autoplay && o.untilEnd && o.stats && o.lanServer);
  EXPECT_EQ(o.seed, 99u);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.data, "/srv/dw");
  EXPECT_EQ(o.frames, 10);
  EXPECT_EQ(o.screenshot, "shot.png");
  // No argument above names a keyboard layout: the 3 is there without being asked for by name.
  EXPECT_EQ(o.keyboardLayout, 3);
}

TEST(CommandLine, RefusesBadInputWithAMessageNamingIt) {
  // Each message has to quote its culprit: the value for an unknown edition, the option itself for
  // a bad or missing value or an unknown option.
  const struct {
    std::vector<std::string> args;
    std::string mentions;
  } cases[] = {
      {{"--edition", "arcade"}, "arcade"}, {{"--seed", "12abc"}, "--seed"}, {{"--frames", "-4"}, "--frames"},
      {{"--frames"}, "--frames"},          {{"--level"}, "--level"},        {{"--jump"}, "--jump"},
  };
  for (const auto& c : cases) {
    const ParseResult r = ParseCommandLine(c.args);
    // A missed refusal does not end the loop, so the remaining cases still run.
    EXPECT_FALSE(r.ok()) << c.args[0];
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace dw::test
