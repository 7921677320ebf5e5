#include "ImageFauxFixLocalizator.hpp"

#include "presentation/FrameSequence.hpp"

namespace dw {

void ImageFauxFixLocalizator::OnEnable() {
  StopRoutine("Animation");
  if (LocalizationTable* table = LocalizationTable::Find()) {
    UseFramesOf(table->currentLanguage());
    if (!languageChanges_.connected())
      languageChanges_ = table->Listen([this] {
        if (LocalizationTable* current = LocalizationTable::Find(); current && enabledInTree())
          UseFramesOf(current->currentLanguage());
      });
  }
  StartRoutine("Animation", Animation());
}

void ImageFauxFixLocalizator::OnDisable() { StopRoutine("Animation"); }

void ImageFauxFixLocalizator::OnDestroy() { languageChanges_.Disconnect(); }

void ImageFauxFixLocalizator::UseFramesOf(AvailableLanguage language) {
  switch (language) {
    case AvailableLanguage::French: sprites = spritesFR; break;
    case AvailableLanguage::English: sprites = spritesEN; break;
    case AvailableLanguage::German: sprites = spritesGR; break;
    case AvailableLanguage::Italian: sprites = spritesIT; break;
  }
}

Routine ImageFauxFixLocalizator::Animation() {
  while (gameObject().activeInTree()) {
    if (const SpriteRef* frame = TakeFrame(sprites, index))
      if (ui::Image* target = image.Get()) target->sprite = frame->Get();
    co_await WaitRealSeconds{timeSinceChange};
  }
}

}  // namespace dw
