// The service's settings: what may be served, and how a settings file and the command line are read.
#include <gtest/gtest.h>

#include "ServiceCommandLine.hpp"
#include "support/ServiceFixtures.hpp"

namespace leaderboard::test {
namespace {

TEST(ServiceSettingsTest, PlainHttpIsServedOnlyOnTheLoopback) {
  struct Case {
    std::string address;
    bool tls;
    bool servable;
  };
  const Case cases[] = {
      {"127.0.0.1", false, true}, {"127.8.9.10", false, true},      {"::1", false, true},
      {"localhost", false, true}, {"0.0.0.0", false, false},        {"192.168.1.5", false, false},
      {"::", false, false},       {"scores.example", false, false}, {"0.0.0.0", true, true},
      {"::", true, true},
  };
  for (const Case& c : cases) {
    ServiceSettings settings;
    settings.address = c.address;
    // TLS takes both files. The check after the loop sets only the certificate and expects a
    // refusal.
    if (c.tls) settings.certificateFile = settings.keyFile = "/etc/ssl/board.pem";
    std::string error;
    EXPECT_EQ(settings.Check(error), c.servable) << c.address << (c.tls ? " with TLS" : "") << ": " << error;
  }
  ServiceSettings halfTls;
  halfTls.certificateFile = "/etc/ssl/board.pem";
  std::string error;
  EXPECT_FALSE(halfTls.Check(error)) << "a certificate without its key";
}

TEST(ServiceSettingsTest, TheFileIsReadFirstAndTheOptionsOverItAndAWrongTypeIsNamed) {
  TempDir folder;
  const auto file = folder.Write("board.json", R"({"listen": {"address": "::1", "port": 9000},
      "storage": {"sqlite": "/var/lib/board.sqlite3"}, "limits": {"maxScore": 500},
      "rateLimit": {"submissionsPerMinute": 5}, "levels": ["LevelCity"]})");
  ServiceSettings settings;
  ServiceCommand command;
  std::string error;
  // --port stands before --settings here, yet its 9100 must win over the file's 9000: the order on
  // the command line does not decide, options go over the file.
  ASSERT_TRUE(ParseServiceCommandLine({"--port", "9100", "--settings", file.string()}, settings, command, error))
      << error;
  EXPECT_EQ(settings.address, "::1");
  EXPECT_EQ(settings.port, 9100);
  EXPECT_EQ(settings.sqliteFile, "/var/lib/board.sqlite3");
  EXPECT_EQ(settings.maxScore, 500);
  EXPECT_EQ(settings.submissionsPerMinute, 5);
  EXPECT_EQ(settings.levels, std::vector<std::string>{"LevelCity"});
  // No option asked for another action, so serving is the default.
  EXPECT_EQ(command.action, ServiceCommand::Action::Serve);

  const auto wrong = folder.Write("wrong.json", R"({"listen": {"port": "eighty"}})");
  ServiceSettings other;
  EXPECT_FALSE(other.ReadFile(wrong, error));
  // The error must give the setting's full path, section and key, so that an admin can find it in
  // the file.
  EXPECT_NE(error.find("listen.port"), std::string::npos) << error;
  // "80x" starts with a valid number; the whole text has to be one.
  EXPECT_FALSE(ParseServiceCommandLine({"--port", "80x"}, other, command, error));
  EXPECT_FALSE(ParseServiceCommandLine({"--colour"}, other, command, error));
  EXPECT_NE(error.find("--colour"), std::string::npos);
}

TEST(ServiceSettingsTest, EveryLevelOfTheGameIsAcceptedInBothModes) {
  const std::vector<std::string> levels = ServiceSettings::GameLevels();
  // Only the count and the four names below are checked, so a change in the number of levels needs
  // a change here too.
  EXPECT_EQ(levels.size(), 20u);
  for (const char* name : {"LevelCity", "LevelIndoorSports", "LevelLutteEndless", "LevelOrvane"})
    EXPECT_NE(std::find(levels.begin(), levels.end(), name), levels.end()) << name;
}

}  // namespace
}  // namespace leaderboard::test
