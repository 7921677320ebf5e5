#pragma once
#include <vector>

#include "core/AssetNames.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/ui/Image.hpp"

namespace dw {

/// A looped frame animation on a UI image whose frames carry words: each time it is enabled it takes the frames
/// of the current language and plays them in real time. A language change while it plays switches the frames
/// at once, so a settings screen never shows the old language's words.
class ImageFauxFixLocalizator : public Behaviour {
 public:
  DASHWELL_COMPONENT(ImageFauxFixLocalizator)
  DASHWELL_FIELD_REFS

  /// Real seconds each frame shows.
  float timeSinceChange = 0.1f;
  std::vector<SpriteRef> spritesFR;
  std::vector<SpriteRef> spritesEN;
  std::vector<SpriteRef> spritesGR;
  std::vector<SpriteRef> spritesIT;
  /// The frames in use; a language the game does not know leaves them as they are.
  std::vector<SpriteRef> sprites;
  Ref<ui::Image> image;
  /// The next frame's counter (shown modulo the number of frames).
  int index = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Makes the frames of `language` the ones in use; a value that is no language keeps the current ones.
  void UseFramesOf(AvailableLanguage language);

  template <class V>
  void Fields(V& v) {
    v("timeSinceChange", timeSinceChange);
    v("spritesFR", spritesFR);
    v("spritesEN", spritesEN);
    v("spritesGR", spritesGR);
    v("spritesIT", spritesIT);
    v("sprites", sprites);
    v("image", image);
    v("index", index);
  }

 private:
  /// Stopped by name, not by handle: a copied component must never stop the original's animation.
  Routine Animation();
  LocalizationSubscription languageChanges_;
};

}  // namespace dw
