#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>

#include "platform/assets/DataTestSupport.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/SaveStore.hpp"

namespace dw::test {
namespace {

// Saves base+1, base+2, ... under "counter", acknowledging each value on `ack` once Save has returned.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int ack, int64_t base) {
  Log::SetEnabled(false);
  SaveStore store(file);
  for (int64_t value = base + 1;; ++value) {
    if (!store.SaveJson("counter", Json(value))) _exit(3);
    if (write(ack, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(4);
  }
}

std::string IntegrityCheck(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  std::string result;
  sqlite3_exec(
      db, "PRAGMA integrity_check",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
        return 0;
      },
      &result, nullptr);
  sqlite3_close(db);
  return result;
}

TEST(CrashSafety, EveryAcknowledgedSaveSurvivesTheWriterBeingKilled) {
  TempFolder folder;
  const auto file = folder / "save.sqlite3";
  std::mt19937 random(20240607);
  int64_t stored = 0;  // what the database must hold when no save of this round was acknowledged
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int64_t base = round * int64_t{1000000};
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      RunWriter(file, pipeEnds[1], base);
    }
    close(pipeEnds[1]);
    // Let it get a few saves in (sometimes none), then kill it wherever it is: opening, between saves, or
    // inside a commit.
    const int acksBeforeKill = static_cast<int>(random() % 6);
    int64_t lastAck = 0;
    for (int i = 0; i < acksBeforeKill; ++i) ASSERT_EQ(read(pipeEnds[0], &lastAck, sizeof lastAck), sizeof lastAck);
    usleep(static_cast<useconds_t>(random() % 1500));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
    for (int64_t value; read(pipeEnds[0], &value, sizeof value) == sizeof value;) lastAck = value;
    close(pipeEnds[0]);

    // A writer killed before it created the file leaves nothing to check.
    if (std::filesystem::exists(file)) {
      ASSERT_EQ(IntegrityCheck(file), "ok");
    }
    SaveStore store(file);
    ASSERT_FALSE(store.TakeProblem());
    const std::optional<Json> value = store.LoadJson("counter");
    // The last acknowledged value, or the one whose save was under way when the writer died.
    const int64_t acknowledged = lastAck ? lastAck : stored;
    const int64_t inFlight = lastAck ? lastAck + 1 : base + 1;
    if (!value) {
      ASSERT_EQ(acknowledged, 0) << "an acknowledged save was lost";
      continue;
    }
    const int64_t held = value->get<int64_t>();
    ASSERT_TRUE(held == acknowledged || held == inFlight)
        << "holds " << held << ", acknowledged " << acknowledged << ", in flight " << inFlight;
    stored = held;
  }
}

}  // namespace
}  // namespace dw::test
