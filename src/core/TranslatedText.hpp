#pragma once
#include <string>
#include <vector>

#include "AssetNames.hpp"
#include "localization/LocalizedTextKey.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/services/AvailableLanguage.hpp"

namespace dw {

/// A reference to one text key, kept in records and shown in the current language. The stored name is
/// authoritative: when the key list changed since the data was written, the key is found again by name.
struct TranslatedText {
  LocalizedTextKey key = LocalizedTextKey::Empty;
  std::string keyName;

  /// The key's text in the current language (empty without a localization table).
  [[nodiscard]] std::string ToString() const;
  /// Looks the key up by `keyName`; without a name (or an unknown one) the key stays and names itself.
  void FindCorrectKey();

  void BeforeWrite();
  void AfterRead();
  template <class V>
  void Fields(V& v) {
    v("key", key);
    v("keyName", keyName);
  }
};

/// One picture per language (for pictures that carry words).
struct TranslatedSprite {
  struct Entry {
    AvailableLanguage Language = AvailableLanguage::English;
    SpriteRef Sprite;
    template <class V>
    void Fields(V& v) {
      v("Language", Language);
      v("Sprite", Sprite);
    }
  };
  std::vector<Entry> spriteDataList;

  /// The picture of the first entry for `language`, or nullptr when it has none.
  [[nodiscard]] const SpriteRef* GetSprite(AvailableLanguage language) const;
  /// Starts the set over with one entry per language, in value order, each without a picture (authoring).
  void AssignsLanguages();

  template <class V>
  void Fields(V& v) {
    v("spriteDataList", spriteDataList);
  }
};

}  // namespace dw
