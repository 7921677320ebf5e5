#pragma once
// The levels as the tests know them. A level that is built adds its row to kBuiltLevels (the whole-run tests,
// the loading page's shot test run over every row) and leaves kLevelsNotBuiltYet (the validator's shipped-data
// test expects exactly those levels without scenes).
#include <array>
#include <set>
#include <string>

namespace dw::test {

struct BuiltLevel {
  /// The level's name in the level list ("City"): its scenes are Level<name> and Level<name>Endless.
  const char* name;
  /// The seed of the normal run the autopilot plays to the goal, and the lives it may lose on the way.
  unsigned long long goalSeed;
  int livesLostOnTheWayToTheGoal;
  /// Full words of letters the autopilot collects at least on that run (each paid as a reward).
  int wordsAtLeast;
  /// The seed of the endless run that lasts a minute without a lost life, and the best score it reaches at least
  /// once the autopilot lets go and the runner is lost.
  unsigned long long endlessSeed;
  int endlessScoreAtLeast;
  /// A colour that fills the middle of the level's tutorial picture (and not the loading page's backdrop).
  bool (*tutoPictureColour)(int r, int g, int b);

  [[nodiscard]] std::string scene() const { return std::string("Level") + name; }
  [[nodiscard]] std::string endlessScene() const { return scene() + "Endless"; }
};

inline bool CitySky(int /*r*/, int g, int b) { return g > 150 && b > 200; }
/// The sports hall's picture: its warm wall and maple floor.
inline bool HallWall(int r, int g, int b) { return r > 200 && g > 150 && b < 215 && r > b + 30; }
inline bool LakeWater(int r, int /*g*/, int b) { return b > 150 && r < 160; }
inline bool WorkWall(int r, int g, int b) { return r > 150 && g > 150 && b > 170; }

inline bool CountrySky(int r, int g, int b) { return r < 215 && g > 200 && b > 230; }
inline bool MountainSkyAndSnow(int /*r*/, int g, int b) { return g > 200 && b > 215; }
/// The wrestling fair's picture: the pale sky over the bull.
inline bool FairSky(int r, int g, int b) { return r < 215 && g > 200 && b > 230; }
/// The store's picture: its pale mint-white aisle wall.
inline bool StoreWall(int r, int g, int b) { return r > 200 && g > 215 && b > 190; }
/// The festival page's dusk: its deep violet sky.
inline bool FestivalDusk(int r, int g, int b) { return b > 90 && b > g + 40 && r < 110; }
/// The House's picture: its warm cream wall.
inline bool HouseWall(int r, int g, int b) { return r > 225 && g > 190 && b > 140 && r > b + 20; }

inline constexpr std::array kBuiltLevels = {
    BuiltLevel{"City", 7, 0, 1, 11, 60, CitySky},
    BuiltLevel{"Work", 3, 1, 1, 4, 60, WorkWall},
    BuiltLevel{"IndoorSports", 3, 1, 0, 11, 60, HallWall},
    BuiltLevel{"Country", 3, 0, 1, 5, 60, CountrySky},
    BuiltLevel{"Mountain", 4, 1, 1, 2, 60, MountainSkyAndSnow},
    BuiltLevel{"Lake", 3, 2, 0, 2, 60, LakeWater},
    BuiltLevel{"Store", 4, 0, 1, 2, 60, StoreWall},
    BuiltLevel{"Orvane", 1, 0, 1, 1, 60, FestivalDusk},
    BuiltLevel{"Lutte", 1, 1, 0, 1, 60, FairSky},
    BuiltLevel{"House", 2, 1, 0, 1, 60, HouseWall},
};

/// The levels of the game's list that are not built yet: each has a level record but no scenes, and the build
/// list names both of its scenes. Building one without adding its scenes (or adding a level to the list) changes
/// what the validator reports.
inline const std::set<std::string> kLevelsNotBuiltYet = {};

}  // namespace dw::test
