#pragma once
#include <vector>

#include "AssetNames.hpp"

namespace dw {

/// The letters of a level's word, in order; a full set pays the letter reward.
struct LevelLetter {
  std::vector<SpriteRef> letterList;

  template <class V>
  void Fields(V& v) {
    v("letterList", letterList);
  }
};

}  // namespace dw
