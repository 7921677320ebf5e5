#pragma once
#include <vector>

#include "core/AssetNames.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/ui/Image.hpp"
#include "presentation/RealTimeFrameAnimation.hpp"

namespace dw {

/// A looped frame animation on a UI image whose frames carry words: each time it is enabled it takes the frames
/// of the current language and plays them in real time. A language change while it plays switches the frames
/// at once, so a settings screen never shows the old language's words.
class ImageFauxFixLocalizator : public RealTimeFrameAnimation {
 public:
  DASHWELL_COMPONENT(ImageFauxFixLocalizator)
  DASHWELL_FIELD_REFS

  std::vector<SpriteRef> spritesFR;
  std::vector<SpriteRef> spritesEN;
  std::vector<SpriteRef> spritesGR;
  std::vector<SpriteRef> spritesIT;
  // `sprites` are the frames in use; a language the game does not know leaves them as they are.
  Ref<ui::Image> image;

  void OnEnable() override;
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

 protected:
  void ShowFrame(const SpriteRef& frame) override;

 private:
  LocalizationSubscription languageChanges_;
};

}  // namespace dw
