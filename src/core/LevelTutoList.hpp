#pragma once
#include <string>
#include <vector>

#include "platform/assets/AssetRef.hpp"
#include "platform/assets/Prefab.hpp"

namespace dw {

/// The tutorial page the loading screen shows while a level loads.
struct TutoData {
  /// The level name, without the "Endless" suffix.
  std::string levelName;
  AssetRef<Prefab> tuto;

  template <class V>
  void Fields(V& v) {
    v("levelName", levelName);
    v("tuto", tuto);
  }
};

struct LevelTutoList {
  std::vector<TutoData> tutos;

  template <class V>
  void Fields(V& v) {
    v("tutos", tutos);
  }
};

}  // namespace dw
