/*
 * Chooses the frame list of the current language for an image animation, on enabling and on each
 * language change while enabled.
 */
#include "ImageFauxFixLocalizator.hpp"

namespace dw {

void ImageFauxFixLocalizator::OnEnable() {
  if (LocalizationTable* table = LocalizationTable::Find()) {
    // Set before the base OnEnable runs, so the animation starts on the right frames.
    UseFramesOf(table->currentLanguage());
    // The subscription lasts through disabling, so re-enabling must not add a second one and the
    // listener checks that the component is enabled.
    if (!languageChanges_.connected())
      languageChanges_ = table->Listen([this] {
        if (LocalizationTable* current = LocalizationTable::Find(); current && enabledInTree())
          UseFramesOf(current->currentLanguage());
      });
  }
  RealTimeFrameAnimation::OnEnable();
}

void ImageFauxFixLocalizator::OnDestroy() { languageChanges_.Disconnect(); }

void ImageFauxFixLocalizator::UseFramesOf(AvailableLanguage language) {
  switch (language) {
    case AvailableLanguage::French: sprites = spritesFR; break;
    case AvailableLanguage::English: sprites = spritesEN; break;
    case AvailableLanguage::German: sprites = spritesGR; break;
    case AvailableLanguage::Italian: sprites = spritesIT; break;
  }
}

void ImageFauxFixLocalizator::ShowFrame(const SpriteRef& frame) {
  if (ui::Image* target = image.Get()) target->sprite = frame.Get();
}

}  // namespace dw
