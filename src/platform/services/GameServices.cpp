/*
 * Keeps scores and achievements in one record that is read from the save store on first use and
 * written back after each change. Submissions first pass RefusalReason, then change the record in
 * memory, then call Store; if the write fails, the change is undone so that memory and store
 * agree. Callbacks run before the call returns.
 */
#include "GameServices.hpp"

#include <algorithm>
#include <memory>

#include "platform/engine/Log.hpp"
#include "platform/storage/SaveStore.hpp"

namespace dw {

GameServices::GameServices() = default;

GameServices& GameServices::Instance() {
  if (!Services::Find<GameServices>()) {
    // The program's own services live as long as the program; a test's services sit above them while they live.
    static std::unique_ptr<GameServices> programServices;
    programServices = std::make_unique<GameServices>();
  }
  return Services::Get<GameServices>();
}

// The flag is set before `done` runs, so the callback can already submit.
void GameServices::SignIn(const std::function<void(bool)>& done) {
  signedIn_ = true;
  Log::Info("GameServices: signed in");
  if (done) done(true);
}

// A reason set through RefuseSubmissions comes before the sign-in check, so it is the one reported
// when both apply.
std::string GameServices::RefusalReason() const {
  if (!refusal_.empty()) return refusal_;
  if (!signedIn_) return "not signed in";
  return {};
}

GameServices::Record& GameServices::Loaded() {
  if (loaded_) return record_;
  loaded_ = true;
  if (!Services::Find<SaveStore>()) return record_;
  // Read into a separate record, so nothing half-read from an unreadable save reaches record_.
  Record read;
  if (Services::Get<SaveStore>().Load(kSaveKey, read) == SaveStore::LoadResult::Unreadable)
    Log::Error("GameServices: the saved scores and achievements could not be read; starting without them");
  else
    record_ = std::move(read);
  return record_;
}

bool GameServices::Store() {
  if (!Services::Find<SaveStore>()) {
    Log::Error("GameServices: no save store is open; scores and achievements cannot be kept");
    return false;
  }
  return Services::Get<SaveStore>().Save(kSaveKey, record_);
}

void GameServices::SubmitScore(std::string_view leaderboardId, std::int64_t score) {
  if (const std::string reason = RefusalReason(); !reason.empty()) {
    Log::Error("GameServices: score ", score, " for '", leaderboardId, "' refused: ", reason);
    return;
  }
  if (score < 0 || leaderboardId.empty()) {
    Log::Error("GameServices: score ", score, " for '", leaderboardId, "' is not a leaderboard score");
    return;
  }
  std::vector<std::int64_t>& scores = Loaded().leaderboards[std::string(leaderboardId)];
  const std::vector<std::int64_t> before = scores;
  // The list is kept in descending order and a tie goes after its equals: 70 added to {90, 70, 50}
  // lands at index 2. On a full board a score below the tenth is appended and cut off again, which
  // leaves the list as it was.
  scores.insert(std::upper_bound(scores.begin(), scores.end(), score, std::greater<>()), score);
  if (scores.size() > kScoresKept) scores.resize(kScoresKept);
  if (scores == before) return;  // not among the best: nothing to write
  if (!Store()) {
    scores = before;
    Log::Error("GameServices: score ", score, " for '", leaderboardId, "' could not be stored");
  }
}

void GameServices::UnlockAchievement(std::string_view achievementId, const Completion& done) {
  auto answer = [&](bool success, const std::string& error) {
    if (done) done(success, error);
  };
  if (const std::string reason = RefusalReason(); !reason.empty()) return answer(false, reason);
  if (achievementId.empty()) return answer(false, "no achievement named");
  std::vector<std::string>& unlocked = Loaded().achievements;
  // Unlocking twice is a success without a second entry or another write.
  if (std::find(unlocked.begin(), unlocked.end(), achievementId) != unlocked.end()) return answer(true, {});
  unlocked.emplace_back(achievementId);
  if (!Store()) {
    // The new entry is still the last one, so removing the last undoes exactly this unlock.
    unlocked.pop_back();
    return answer(false, "the achievement could not be stored");
  }
  answer(true, {});
}

std::vector<std::int64_t> GameServices::BestScores(std::string_view leaderboardId) {
  const auto& boards = Loaded().leaderboards;
  // Uses find rather than [], so asking about an unknown board does not add an empty one to the
  // saved record.
  const auto it = boards.find(std::string(leaderboardId));
  return it == boards.end() ? std::vector<std::int64_t>{} : it->second;
}

bool GameServices::IsAchievementUnlocked(std::string_view achievementId) {
  const auto& unlocked = Loaded().achievements;
  return std::find(unlocked.begin(), unlocked.end(), achievementId) != unlocked.end();
}

std::vector<std::string> GameServices::UnlockedAchievements() { return Loaded().achievements; }

}  // namespace dw
