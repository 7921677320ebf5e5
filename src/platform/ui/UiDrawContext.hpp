#pragma once
#include <cstdint>

#include "platform/render/Renderer.hpp"
#include "platform/render/TextureCache.hpp"
#include "platform/ui/UiTextures.hpp"

namespace dw::ui {

class RectTransform;

/// What a graphic draws with this frame.
struct UiDrawContext {
  Renderer& renderer;
  TextureCache& textures;
  /// Texts drawn into textures.
  UiTextures& texts;
  /// Images composed at their pixel size.
  UiTextures& images;
  /// The output's height in pixels, to turn screen points (y up) into output pixels (y down).
  float outputHeight = 0.0f;
  /// Seconds of this frame, real and game, for colour fades.
  float realDeltaTime = 0.0f;
  float deltaTime = 0.0f;
};

/// One graphic's place this frame: its rectangle and the opacity its canvas groups leave it.
struct UiDrawItem {
  const RectTransform* rect = nullptr;
  float alpha = 1.0f;
};

}  // namespace dw::ui
