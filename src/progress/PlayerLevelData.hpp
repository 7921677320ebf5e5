#pragma once
#include <string>
#include <vector>

#include "platform/assets/EnumNames.hpp"

namespace dw {

/// The character the player runs with.
enum class Gender { Men = 0, Women = 1 };
DASHWELL_ENUM_NAMES(Gender, {Gender::Men, "Men"}, {Gender::Women, "Women"})

/// The player's progress in one level, stored as a whole in the save store.
struct PlayerLevelData {
  /// The level's key: "Level" followed by the level's short name.
  std::string levelName;
  /// Best score of a normal run that reached the goal.
  int maxScoreNormal = 0;
  /// Best score of an endless run.
  int maxScoreEndless = 0;
  bool hasPassedFinishLine = false;
  /// The level was finished only with an assist on (a slower game, no deaths): it counts as finished for the
  /// map, not for the level's achievement. A plain finish clears it.
  bool finishedWithAssist = false;
  bool hasPickUpAllCollectible = false;
  /// An endless run reached the level's target score.
  bool hasBeatedTragetScore = false;
  bool hasUnlockAchivement = false;
  /// Names of the collectibles found in this level, without duplicates.
  std::vector<std::string> collectableObjects;

  PlayerLevelData() = default;
  explicit PlayerLevelData(std::string name) : levelName(std::move(name)) {}

  /// One line per field, then one per collected name, each ended by "\n"; booleans read "True" or "False".
  [[nodiscard]] std::string ToString() const;

  template <class V>
  void Fields(V& v) {
    v("levelName", levelName);
    v("maxScoreNormal", maxScoreNormal);
    v("maxScoreEndless", maxScoreEndless);
    v("hasPassedFinishLine", hasPassedFinishLine);
    v("hasPickUpAllCollectible", hasPickUpAllCollectible);
    v("hasBeatedTragetScore", hasBeatedTragetScore);
    v("hasUnlockAchivement", hasUnlockAchivement);
    v("collectableObjects", collectableObjects);
    v("finishedWithAssist", finishedWithAssist);
  }
};

}  // namespace dw
