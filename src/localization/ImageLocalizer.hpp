#pragma once
#include <memory>
#include <vector>

#include "UILocalizer.hpp"
#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Image.hpp"

namespace dw {

/// Keeps a UI image on the current language's picture (for pictures that carry words), falling back to the
/// default language's.
class ImageLocalizer : public UILocalizer {
 public:
  DASHWELL_COMPONENT(ImageLocalizer)
  DASHWELL_FIELD_REFS

  /// The image shown; the one on the same object when unset.
  Ref<ui::Image> _image;
  std::vector<TranslatedSprite::Entry> _spriteDataList;

  /// The picture of the first entry for `language`, or nullptr.
  [[nodiscard]] const SpriteRef* GetSprite(AvailableLanguage language) const;
  /// Replaces the language's last entry by a new one at the end.
  void SetSprite(AvailableLanguage language, SpriteRef sprite);
  /// With no picture for the current language nor the default one, the image keeps the picture it has (a
  /// blank image would show as a plain white box) and the gap is logged once.
  void UpdateUI() override;

  template <class V>
  void Fields(V& v) {
    v("_image", _image);
    v("_spriteDataList", _spriteDataList);
  }

 protected:
  void FindTargets() override;
  [[nodiscard]] bool HasTarget() const override { return static_cast<bool>(_image); }

 private:
  bool reportedGap_ = false;
};

}  // namespace dw
