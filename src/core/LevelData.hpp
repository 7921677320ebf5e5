#pragma once
#include <string>
#include <vector>

#include "CollectableObject.hpp"
#include "platform/assets/AssetRef.hpp"
#include "platform/assets/EnumNames.hpp"

namespace dw {

/// The platform achievement of each level.
enum class AchievementNames {
  AchivementCity = 0, AchivementMountain, AchivementCountry, AchivementLake, AchivementWork, AchivementHouse,
  AchivementStore, AchivementOrvane, AchivementLutte, AchivementIDS
};
DASHWELL_ENUM_NAMES(AchievementNames, {AchievementNames::AchivementCity, "AchivementCity"},
                    {AchievementNames::AchivementMountain, "AchivementMountain"},
                    {AchievementNames::AchivementCountry, "AchivementCountry"},
                    {AchievementNames::AchivementLake, "AchivementLake"},
                    {AchievementNames::AchivementWork, "AchivementWork"},
                    {AchievementNames::AchivementHouse, "AchivementHouse"},
                    {AchievementNames::AchivementStore, "AchivementStore"},
                    {AchievementNames::AchivementOrvane, "AchivementOrvane"},
                    {AchievementNames::AchivementLutte, "AchivementLutte"},
                    {AchievementNames::AchivementIDS, "AchivementIDS"})

/// The platform leaderboard of each level's endless scores.
enum class LeaderboardNames {
  LeaderboardCity = 0, LeaderboardMountain, LeaderboardCountry, LeaderboardLake, LeaderboardWork, LeaderboardHouse,
  LeaderboardStore, LeaderboardOrvane, LeaderboardLutte, LeaderboardIDS
};
DASHWELL_ENUM_NAMES(LeaderboardNames, {LeaderboardNames::LeaderboardCity, "LeaderboardCity"},
                    {LeaderboardNames::LeaderboardMountain, "LeaderboardMountain"},
                    {LeaderboardNames::LeaderboardCountry, "LeaderboardCountry"},
                    {LeaderboardNames::LeaderboardLake, "LeaderboardLake"},
                    {LeaderboardNames::LeaderboardWork, "LeaderboardWork"},
                    {LeaderboardNames::LeaderboardHouse, "LeaderboardHouse"},
                    {LeaderboardNames::LeaderboardStore, "LeaderboardStore"},
                    {LeaderboardNames::LeaderboardOrvane, "LeaderboardOrvane"},
                    {LeaderboardNames::LeaderboardLutte, "LeaderboardLutte"},
                    {LeaderboardNames::LeaderboardIDS, "LeaderboardIDS"})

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
