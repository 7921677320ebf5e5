/*
 * Resolves text keys and per-language pictures, and keeps a stored key in step with its name:
 * BeforeWrite refreshes the name from the key, and AfterRead looks the key up by name when the two
 * disagree.
 */
#include "TranslatedText.hpp"

#include "platform/services/LocalizationTable.hpp"

namespace dw {

std::string TranslatedText::ToString() const {
  LocalizationTable* table = LocalizationTable::Find();
  return table ? table->Text(key) : std::string();
}

void TranslatedText::FindCorrectKey() {
  if (!keyName.empty()) {
    if (std::optional<LocalizedTextKey> found = EnumFromName<LocalizedTextKey>(keyName)) {
      key = *found;
      return;
    }
  }
  // Reached with an empty or unknown name: the key wins and the name is rewritten from it.
  keyName = std::string(EnumToName(key));
}

void TranslatedText::BeforeWrite() { keyName = std::string(EnumToName(key)); }

void TranslatedText::AfterRead() {
  if (keyName != EnumToName(key)) FindCorrectKey();
}

const SpriteRef* TranslatedSprite::GetSprite(AvailableLanguage language) const {
  for (const Entry& entry : spriteDataList)
    if (entry.Language == language) return &entry.Sprite;
  return nullptr;
}

void TranslatedSprite::AssignsLanguages() {
  spriteDataList.clear();
  for (AvailableLanguage language : kAllLanguages) spriteDataList.push_back({language, SpriteRef()});
}

}  // namespace dw
