#pragma once
#include <string>
#include <vector>

#include "platform/assets/Resources.hpp"
#include "platform/scene/BuildList.hpp"

namespace dw {

/// One thing wrong with a level's segments, named so that a designer can find it.
struct LevelProblem {
  /// The scene checked ("LevelCity", "LevelCityEndless").
  std::string level;
  /// The segment (or the part of the scene) the problem is about.
  std::string segment;
  std::string problem;

  /// "LevelCity: City_Hard_Rooftops: ..." on one line.
  [[nodiscard]] std::string ToString() const;
};

/// What a validation found, and how much it looked at (so that an empty result means something).
struct LevelValidation {
  std::vector<LevelProblem> problems;
  int scenesChecked = 0;
  int segmentsChecked = 0;
};

/// Loads the level scenes of every level in the level list (the level name, and the level name followed by
/// "Endless", under `sceneFolder`) and checks their segments: the segment templates exist, the successor lists
/// name segments of the level's chunk list, every tier from 0 to the highest and the fallback set have a segment,
/// every segment has its entry and exit points, and the floor meets across every pair of segments the spawner
/// may join. A level of the list without either scene is a problem too: until it is built, the validator names
/// it. The component types must be registered; nothing is woken or run.
LevelValidation ValidateLevels(Resources& resources, const std::string& sceneFolder = "scenes");

/// Every scene an edition's build list names must have its scene file: one problem per scene without one.
LevelValidation ValidateBuildList(Resources& resources, const BuildList& buildList, const std::string& edition);

/// Checks one level scene (`sceneName` under `sceneFolder`) as ValidateLevels does.
LevelValidation ValidateLevelScene(Resources& resources, const std::string& sceneName,
                                   const std::string& sceneFolder = "scenes");

}  // namespace dw
