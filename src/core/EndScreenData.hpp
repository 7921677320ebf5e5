#pragma once
#include <vector>

#include "platform/framework/AudioClipRef.hpp"
#include "TranslatedText.hpp"
#include "platform/assets/AssetRef.hpp"

namespace dw {

/// What the game-over screen tells about one cause of a run's end: captions to draw from, the picture's
/// frames (the first is also the still picture) and a sound.
struct EndScreenData {
  std::vector<TranslatedText> translatedText;
  std::vector<AssetRef<TranslatedSprite>> imageLocalizers;
  AudioClipRef sound;

  template <class V>
  void Fields(V& v) {
    v("translatedText", translatedText);
    v("imageLocalizers", imageLocalizers);
    v("sound", sound);
  }
};

}  // namespace dw
