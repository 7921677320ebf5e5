#pragma once
#include <string>

#include "DWMapButton.hpp"
#include "core/TranslatedText.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/RectTransform.hpp"

namespace dw {

/// One level's place on the map, authored with the map (all but `backgroundPosition`).
struct LevelMapData {
  /// The level's name in the progress store and the level records ("LevelCity").
  std::string LevelName;
  /// The level's display name, shown on the arrow that leads to it.
  TranslatedText displayText;
  /// The level's button on the map.
  Ref<DWMapButton> mapButton;
  /// The level's background picture.
  Ref<ui::RectTransform> background;
  /// The background's resting position, captured when the map starts.
  Vector3 backgroundPosition;
  /// Vertical offset of the button list that brings this level into view.
  float contentPosition = 0.0f;
  /// Fill of the red progress line (0..1) when this level is the highest unlocked one.
  float redLineFillRate = 0.0f;

  template <class V>
  void Fields(V& v) {
    v("LevelName", LevelName);
    v("displayText", displayText);
    v("mapButton", mapButton);
    v("background", background);
    v("contentPosition", contentPosition);
    v("redLineFillRate", redLineFillRate);
  }
};

}  // namespace dw
