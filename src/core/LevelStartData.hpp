#pragma once
#include <string>
#include <vector>

#include "AssetNames.hpp"
#include "TranslatedText.hpp"

namespace dw {

/// How the start screen presents one level.
struct LevelStartData {
  std::string levelName;
  TranslatedText levelNameText;
  /// The animation set of the start screen's character previews.
  AnimatorControllerRef characterAnimatorController;
  /// The bike previews' animation set; empty hides the previews' "Bike" children.
  AnimatorControllerRef bikeAnimatorController;
  /// The level counts towards the levels a player finishes to unlock endless mode.
  bool isActive = false;

  template <class V>
  void Fields(V& v) {
    v("levelName", levelName);
    v("levelNameText", levelNameText);
    v("characterAnimatorController", characterAnimatorController);
    v("bikeAnimatorController", bikeAnimatorController);
    v("isActive", isActive);
  }
};

struct LevelStartDataList {
  std::vector<LevelStartData> levelStartDatas;

  template <class V>
  void Fields(V& v) {
    v("levelStartDatas", levelStartDatas);
  }
};

}  // namespace dw
