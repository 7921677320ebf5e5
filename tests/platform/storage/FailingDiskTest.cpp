// The save store on a disk that fails: full (ENOSPC) or failing (EIO), once or from some point on, at every
// operation that changes the disk while the store opens a healthy save and while it saves. Whatever fails, the
// healthy save is never set aside, nothing the store acknowledged is lost, and the player is told.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "FailingDisk.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/SaveStore.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

using Values = std::map<std::string, int>;

const Values kHealthy = {{"CurrentLanguage", 3}, {"Gender", 1}, {"coins", 1200}, {"letters", 5}};
const Values kNewValues = {{"coins", 1300}, {"letters", 6}, {"bestScore", 842}};

void WriteHealthySave(const std::filesystem::path& file) {
  SaveStore store(file);
  for (const auto& [key, value] : kHealthy) ASSERT_TRUE(store.Save(key, value));
  Preferences preferences(store);
  preferences.SetInt("Music", 1);
  ASSERT_TRUE(preferences.Save());
}

// What one session on the failing disk did: what the store acknowledged on its file, what it refused, and what
// it said.
struct Session {
  Values acknowledged;
  Values refused;
  bool preferenceAcknowledged = false;
  std::optional<SaveProblem> problem;
  bool onFile = false;
};

Session PlayOnFailingDisk(const std::filesystem::path& file) {
  Session session;
  SaveStore store(file);
  session.onFile = !store.database().report().inMemory;
  for (const auto& [key, value] : kNewValues) {
    if (store.Save(key, value) && session.onFile)
      session.acknowledged[key] = value;
    else
      session.refused[key] = value;
  }
  {
    Preferences preferences(store);
    preferences.SetInt("Music", 0);
    session.preferenceAcknowledged = preferences.Save() && session.onFile;
  }
  session.problem = store.TakeProblem();
  return session;
}

struct DiskCase {
  const char* name;
  int error;
  FailingDisk::Mode mode;
};

TEST(FailingDisk, NoHealthySaveIsSetAsideAndNothingAcknowledgedIsLost) {
  const DiskCase cases[] = {
      {"a full disk, from then on", SQLITE_FULL, FailingDisk::Mode::FromThenOn},
      {"a full disk, once", SQLITE_FULL, FailingDisk::Mode::Once},
      {"an I/O error, from then on", SQLITE_IOERR, FailingDisk::Mode::FromThenOn},
      {"an I/O error, once", SQLITE_IOERR, FailingDisk::Mode::Once},
  };
  FailingDisk disk;
  // How many disk-changing operations a whole session makes when nothing fails.
  int operations = 0;
  {
    TempFolder folder;
    WriteHealthySave(folder / "save.sqlite3");
    disk.FailAt(0, SQLITE_OK, FailingDisk::Mode::Once);
    const Session clean = PlayOnFailingDisk(folder / "save.sqlite3");
    operations = disk.operations();
    ASSERT_EQ(clean.acknowledged, kNewValues);
    ASSERT_FALSE(clean.problem);
  }
  ASSERT_GT(operations, 10);

  LogCapture log;
  for (const DiskCase& c : cases) {
    for (int at = 1; at <= operations; ++at) {
      SCOPED_TRACE(std::string(c.name) + ", failing at operation " + std::to_string(at));
      TempFolder folder;
      const auto file = folder / "save.sqlite3";
      disk.FailAt(0, SQLITE_OK, FailingDisk::Mode::Once);
      WriteHealthySave(file);

      disk.FailAt(at, c.error, c.mode);
      const Session session = PlayOnFailingDisk(file);
      ASSERT_TRUE(disk.failed());
      disk.FailAt(0, SQLITE_OK, FailingDisk::Mode::Once);

      // The player is told: the store went without its file, or a save was refused.
      const bool anyRefused = !session.refused.empty() || (session.onFile && !session.preferenceAcknowledged);
      if (!session.onFile || anyRefused) {
        ASSERT_TRUE(session.problem);
        EXPECT_FALSE(session.problem->databaseReplaced);
        EXPECT_EQ(session.problem->notSaving, !session.onFile);
        if (session.onFile) {
          EXPECT_TRUE(session.problem->saveFailed);
        }
      }

      for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos)
            << entry.path().filename() << ": a healthy save was set aside";
      }

      SaveStore after(file);
      ASSERT_TRUE(after.database().report().problem.empty()) << after.database().report().problem;
      for (const auto& [key, healthy] : kHealthy) {
        int value = -1;
        ASSERT_EQ(after.Load(key, value), SaveStore::LoadResult::Loaded) << key;
        if (auto it = session.acknowledged.find(key); it != session.acknowledged.end())
          EXPECT_EQ(value, it->second) << key;
        else if (auto refused = session.refused.find(key); refused != session.refused.end())
          // A save reported as refused may still have reached the disk before the failure: old or new, never lost.
          EXPECT_TRUE(value == healthy || value == refused->second) << key << " = " << value;
        else
          EXPECT_EQ(value, healthy) << key;
      }
      for (const auto& [key, value] : session.acknowledged) {
        int read = -1;
        EXPECT_EQ(after.Load(key, read), SaveStore::LoadResult::Loaded) << key;
        EXPECT_EQ(read, value) << key;
      }
      Preferences preferences(after);
      if (session.preferenceAcknowledged) {
        EXPECT_EQ(preferences.GetInt("Music", -1), 0);
      } else {
        EXPECT_NE(preferences.GetInt("Music", -1), -1) << "the stored preference was lost";
      }
    }
  }
  EXPECT_EQ(log.Count("could not be read"), 0) << "a failing disk was taken for a damaged file";
}

TEST(FailingDisk, ADiskThatFailsWhileTheSaveOpensLeavesTheFileAndSaysSoOnce) {
  FailingDisk disk;
  TempFolder folder;
  const auto file = folder / "save.sqlite3";
  WriteHealthySave(file);
  const std::string before = TempFolder::Read(file);
  for (const int error : {SQLITE_FULL, SQLITE_IOERR}) {
    SCOPED_TRACE(error);
    LogCapture log;
    disk.FailAt(1, error, FailingDisk::Mode::FromThenOn);
    {
      SaveStore store(file);
      EXPECT_TRUE(store.database().report().inMemory);
      std::optional<SaveProblem> problem = store.TakeProblem();
      ASSERT_TRUE(problem);
      EXPECT_TRUE(problem->notSaving);
      EXPECT_FALSE(problem->databaseReplaced);
      EXPECT_FALSE(store.TakeProblem()) << "the player is told once";
      EXPECT_EQ(log.Count("progress made in this session will not be kept"), 1);
    }
    disk.FailAt(0, SQLITE_OK, FailingDisk::Mode::Once);
    EXPECT_TRUE(TempFolder::Read(file) == before) << "the save file was changed";
  }
}

}  // namespace
}  // namespace dw::test
