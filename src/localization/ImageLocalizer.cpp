/*
 * Looks up a picture per language in a small list and puts it on the image, trying the current
 * language before the default one. Without an image or a table, nothing changes.
 */
#include "ImageLocalizer.hpp"

#include "platform/engine/Log.hpp"

namespace dw {

void ImageLocalizer::FindTargets() {
  if (!_image) _image = Ref<ui::Image>(GetComponent<ui::Image>());
}

// The pointer leads into _spriteDataList, so SetSprite, which erases and appends, can leave it
// dangling.
const SpriteRef* ImageLocalizer::GetSprite(AvailableLanguage language) const {
  for (const TranslatedSprite::Entry& entry : _spriteDataList)
    if (entry.Language == language) return &entry.Sprite;
  return nullptr;
}

void ImageLocalizer::SetSprite(AvailableLanguage language, SpriteRef sprite) {
  // Testing before decrementing lets the unsigned index reach 0 and stop.
  for (std::size_t i = _spriteDataList.size(); i-- > 0;) {
    if (_spriteDataList[i].Language == language) {
      _spriteDataList.erase(_spriteDataList.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  _spriteDataList.push_back({language, std::move(sprite)});
}

void ImageLocalizer::UpdateUI() {
  ui::Image* image = _image.Get();
  LocalizationTable* table = LocalizationTable::Find();
  if (!image || !table) return;
  const SpriteRef* picture = GetSprite(table->currentLanguage());
  if (!picture) picture = GetSprite(table->defaultLanguage());
  if (!picture) {
    if (!reportedGap_ && owner())
      Log::Warning("localization: '", gameObject().name, "' has no picture for ", EnumToName(table->currentLanguage()),
                   " nor for the default language; it keeps the one it shows");
    // The flag is never cleared, so a gap met later in another language is not logged.
    reportedGap_ = true;
    return;
  }
  image->sprite = picture->Get();
}

}  // namespace dw
