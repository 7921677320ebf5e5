#pragma once
#include <string>
#include <vector>

#include "CollectableObject.hpp"
#include "platform/assets/AssetRef.hpp"
#include "platform/assets/EnumNames.hpp"

namespace dw {

// The levels that have a platform achievement and a leaderboard, in their fixed order (the values are stored):
// one list gives both enumerations, the achievement "Achivement<Level>" and the leaderboard "Leaderboard<Level>".
// clang-format off
#define DASHWELL_SERVICE_LEVELS(LEVEL) \
  LEVEL(City) LEVEL(Mountain) LEVEL(Country) LEVEL(Lake) LEVEL(Work) \
  LEVEL(House) LEVEL(Store) LEVEL(Orvane) LEVEL(Lutte) LEVEL(IDS)
// clang-format on

#define DASHWELL_ACHIEVEMENT(level) Achivement##level,
#define DASHWELL_ACHIEVEMENT_NAME(level) {AchievementNames::Achivement##level, "Achivement" #level},
#define DASHWELL_LEADERBOARD(level) Leaderboard##level,
#define DASHWELL_LEADERBOARD_NAME(level) {LeaderboardNames::Leaderboard##level, "Leaderboard" #level},

/// The platform achievement of each level.
enum class AchievementNames { DASHWELL_SERVICE_LEVELS(DASHWELL_ACHIEVEMENT) };
DASHWELL_ENUM_NAMES(AchievementNames, DASHWELL_SERVICE_LEVELS(DASHWELL_ACHIEVEMENT_NAME))

/// The platform leaderboard of each level's endless scores.
enum class LeaderboardNames { DASHWELL_SERVICE_LEVELS(DASHWELL_LEADERBOARD) };
DASHWELL_ENUM_NAMES(LeaderboardNames, DASHWELL_SERVICE_LEVELS(DASHWELL_LEADERBOARD_NAME))

#undef DASHWELL_ACHIEVEMENT
#undef DASHWELL_ACHIEVEMENT_NAME
#undef DASHWELL_LEADERBOARD
#undef DASHWELL_LEADERBOARD_NAME

/// A level's identity, objectives and follow-up; the asset is named by the level name followed by "Data".
struct LevelData {
  std::string levelName;
  AchievementNames achievementName = AchievementNames::AchivementCity;
  LeaderboardNames leaderboardName = LeaderboardNames::LeaderboardCity;
  /// The endless target: reaching it meets the target-score objective.
  int endlessScoreToBeat = 0;
  /// The level name of the level that follows; empty for none.
  std::string NextLevel;
  /// The level's collectibles in display order (six per level).
  std::vector<AssetRef<CollectableObject>> collectableObjects;

  template <class V>
  void Fields(V& v) {
    v("levelName", levelName);
    v("achievementName", achievementName);
    v("leaderboardName", leaderboardName);
    v("endlessScoreToBeat", endlessScoreToBeat);
    v("NextLevel", NextLevel);
    v("collectableObjects", collectableObjects);
  }
};

/// The definition records of all levels, searched by asset name.
struct CollectibleLevelList {
  std::vector<AssetRef<LevelData>> collectableObjects;

  /// The record whose asset is named `assetName` ("LevelCityData"), or nullptr.
  [[nodiscard]] const LevelData* Find(std::string_view assetName) const {
    for (const AssetRef<LevelData>& level : collectableObjects)
      if (AssetFileName(level.name()) == AssetFileName(assetName)) return level.Get();
    return nullptr;
  }

  template <class V>
  void Fields(V& v) {
    v("collectableObjects", collectableObjects);
  }
};

}  // namespace dw
