#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Services.hpp"

namespace dw {

/// The phone edition's game services, kept on the device: sign-in, one leaderboard of endless scores per level
/// and the unlocked achievements. What was submitted lives in the save store under "gameServices", so it
/// survives restarts. The local services answer at once, within the call; callers are written as if the answer
/// came later (a platform client would answer on a later frame).
class GameServices {
  // First, so it is provided before its members are built and until they are gone.
  ProvidedService<GameServices> provided_{*this};

 public:
  /// The answer to an achievement submission: `success`, or the reason it was refused in `error`.
  using Completion = std::function<void(bool success, const std::string& error)>;

  static constexpr const char* kSaveKey = "gameServices";
  /// Scores kept per leaderboard, best first.
  static constexpr std::size_t kScoresKept = 10;

  GameServices();

  /// The current services; made on first use when the program made none (tests make their own).
  static GameServices& Instance();

  /// Signs the player in; the local services always accept and answer `done(true)`.
  void SignIn(const std::function<void(bool success)>& done = {});
  [[nodiscard]] bool IsSignedIn() const { return signedIn_; }

  /// Records `score` on the leaderboard `leaderboardId` without an answer. Refused (and logged) while signed out,
  /// for a negative score, or while submissions are refused.
  void SubmitScore(std::string_view leaderboardId, std::int64_t score);
  /// Unlocks `achievementId` and answers through `done`: success once it is stored (also when it already was),
  /// failure with the reason while signed out, when the save store refuses the write, or while refused.
  void UnlockAchievement(std::string_view achievementId, const Completion& done);

  /// The best scores of a leaderboard, best first (at most kScoresKept).
  [[nodiscard]] std::vector<std::int64_t> BestScores(std::string_view leaderboardId);
  [[nodiscard]] bool IsAchievementUnlocked(std::string_view achievementId);
  /// Every unlocked achievement, in the order they were unlocked.
  [[nodiscard]] std::vector<std::string> UnlockedAchievements();

  /// Makes every submission fail with `error` (a service outage, a lost connection); an empty text accepts
  /// them again.
  void RefuseSubmissions(std::string error) { refusal_ = std::move(error); }

  /// What is kept in the save store.
  struct Record {
    std::map<std::string, std::vector<std::int64_t>> leaderboards;
    std::vector<std::string> achievements;

    template <class V>
    void Fields(V& v) {
      v("leaderboards", leaderboards);
      v("achievements", achievements);
    }
  };

 private:
  /// Reads the record from the save store the first time it is needed.
  Record& Loaded();
  /// Writes the record; false (and logged) when the store refused it or none is open.
  bool Store();
  /// Why a submission is refused now, or empty when it is accepted.
  [[nodiscard]] std::string RefusalReason() const;

  Record record_;
  bool loaded_ = false;
  bool signedIn_ = false;
  std::string refusal_;
};

}  // namespace dw
