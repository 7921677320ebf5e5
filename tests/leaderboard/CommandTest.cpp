// The dashwell-leaderboard program itself: its help, its refusals, the team import and a clean stop.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/ServiceFixtures.hpp"

namespace leaderboard::test {
namespace {

// The exit code stays -1 if the program could not be started or did not end by itself.
struct Outcome {
  int exitCode = -1;
  std::string output;  // standard output and error together
};

// The command goes through the shell, which splits the arguments at spaces and joins the error
// output to the standard output. Paths passed in must therefore hold no spaces or shell
// characters.
Outcome RunProgram(const std::string& arguments) {
  Outcome outcome;
  std::FILE* pipe = ::popen((std::string(DASHWELL_LEADERBOARD_PROGRAM) + " " + arguments + " 2>&1").c_str(), "r");
  if (!pipe) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
  // `pclose` waits for the program and returns a wait status, from which the exit code still has
  // to be taken.
  const int status = ::pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(CommandTest, HelpAndRefusalsSayWhatToDo) {
  const Outcome help = RunProgram("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--import-teams FILE"), std::string::npos) << help.output;
  const Outcome open = RunProgram("--listen 0.0.0.0");
  EXPECT_EQ(open.exitCode, 1);
  EXPECT_NE(open.output.find("plain HTTP is served only on a loopback address"), std::string::npos) << open.output;
  const Outcome unknown = RunProgram("--verbose");
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_NE(unknown.output.find("unknown option --verbose"), std::string::npos) << unknown.output;
}

TEST(CommandTest, TeamsAreImportedIntoTheDatabaseAndABadFileLoadsNothing) {
  TempDir folder;
  const std::string database = (folder.path() / "board.sqlite3").string();
  const auto good = folder.Write("teams.csv", "sport,name\nHandball,Sion\nBasketball,Lions\n");
  const auto bad = folder.Write("bad.csv", "Handball,Nyon\nCurling,Bern\n");
  const Outcome first = RunProgram("--database " + database + " --import-teams " + good.string());
  EXPECT_EQ(first.exitCode, 0) << first.output;
  EXPECT_NE(first.output.find("2 teams added"), std::string::npos) << first.output;
  // Importing the same file again finds both teams already there under the same sport, so nothing
  // is added or moved.
  const Outcome again = RunProgram("--database " + database + " --import-teams " + good.string());
  EXPECT_NE(again.output.find("0 teams added, 0 moved to another sport, 2 unchanged"), std::string::npos)
      << again.output;
  const Outcome refused = RunProgram("--database " + database + " --import-teams " + bad.string());
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.output.find("line 2: unknown sport 'Curling'"), std::string::npos) << refused.output;
}

TEST(CommandTest, ItServesUntilSigtermAndThenStopsCleanly) {
  TempDir folder;
  const std::string log = (folder.path() / "access.log").string();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // Only the child enters here. Port 0 lets the system pick a free port, so the test cannot clash
  // with another server. If the program cannot be started, `_exit` ends the child at once, without
  // running the destructors and exit handlers it shares with the test process.
  if (child == 0) {
    const std::string database = (folder.path() / "board.sqlite3").string();
    ::execl(DASHWELL_LEADERBOARD_PROGRAM, DASHWELL_LEADERBOARD_PROGRAM, "--port", "0", "--database", database.c_str(),
            "--access-log", log.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The first line of the log says where it listens.
  nlohmann::json listening;
  // Waits up to about five seconds, 500 tries 10 ms apart, for the server to write its first line.
  for (int i = 0; i < 500 && !listening.contains("port"); ++i) {
    std::ifstream in(log);
    std::string line;
    // With exceptions off, a half-written line gives a discarded value that holds no "port", so
    // the loop simply reads the file again.
    if (std::getline(in, line)) listening = nlohmann::json::parse(line, nullptr, false);
    if (!listening.contains("port")) ::usleep(10000);
  }
  ASSERT_TRUE(listening.contains("port")) << "no listening line in " << log;
  EXPECT_EQ(listening["event"], "listening");
  EXPECT_EQ(listening["storage"], "sqlite");
  httplib::Client client("127.0.0.1", listening["port"].get<int>());
  auto reply = client.Get("/getTeam/LevelCity/");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->body, R"({"leaderboard":[]})");

  ::kill(child, SIGTERM);
  int status = 0;
  // Waiting also collects the child, so no finished process is left behind.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The program has to end through its own exit with code 0. Being killed by the signal would fail
  // the first condition.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  // The log is read only after the program has ended, when its last lines have been written.
  std::ifstream in(log);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find(R"("event":"stopping")"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("path":"/getTeam/LevelCity/")"), std::string::npos) << text;
}

}  // namespace
}  // namespace leaderboard::test
