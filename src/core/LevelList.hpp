#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "TranslatedText.hpp"

namespace dw {

/// What a level's short name is prefixed with to give its level name ("Level" + "City" = "LevelCity"), which
/// names its scene, its records and its progress.
inline constexpr std::string_view kLevelNamePrefix = "Level";

/// One level of the level list.
struct LevelInfo {
  /// The short name: "Level" + name is the level name, name + "LeaderBoard" its local leaderboard's key.
  std::string name;
  TranslatedText nameTranslated;
  /// Offered in the kiosk edition's administration panel.
  bool standAloneUnlock = false;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("nameTranslated", nameTranslated);
    v("standAloneUnlock", standAloneUnlock);
  }
};

/// Every level in map order: the resource "LevelList".
struct LevelList {
  std::vector<LevelInfo> levelList;

  template <class V>
  void Fields(V& v) {
    v("levelList", levelList);
  }
};

}  // namespace dw
