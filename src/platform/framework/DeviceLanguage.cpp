#include "DeviceLanguage.hpp"

#include <cctype>
#include <cstdlib>
#include <string>

namespace dw {
namespace {
struct LanguageCode {
  const char* code;
  const char* name;
};

// ISO 639-1 codes of the languages players' systems are most often set to; the table offers four of them,
// the rest fall back to the default language.
constexpr LanguageCode kLanguages[] = {
    {"fr", "French"},     {"en", "English"},   {"de", "German"},    {"it", "Italian"},   {"es", "Spanish"},
    {"pt", "Portuguese"}, {"nl", "Dutch"},     {"rm", "Romansh"},   {"pl", "Polish"},    {"cs", "Czech"},
    {"sv", "Swedish"},    {"da", "Danish"},    {"nb", "Norwegian"}, {"no", "Norwegian"}, {"fi", "Finnish"},
    {"ru", "Russian"},    {"uk", "Ukrainian"}, {"tr", "Turkish"},   {"el", "Greek"},     {"hu", "Hungarian"},
    {"ro", "Romanian"},   {"ja", "Japanese"},  {"zh", "Chinese"},   {"ko", "Korean"},    {"ar", "Arabic"},
};

std::string& Override() {
  static std::string name;
  return name;
}

const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}
}  // namespace

std::string DeviceLanguage::FromLocale(std::string_view locale) {
  // "de_CH.UTF-8@euro": the language is the letters before the territory, encoding or modifier.
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const LanguageCode& language : kLanguages)
    if (code == language.code) return language.name;
  return "Unknown";
}

std::string DeviceLanguage::SystemLanguage() {
  if (!Override().empty()) return Override();
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = Variable(variable)) return FromLocale(value);
  return "Unknown";
}

void DeviceLanguage::SetOverride(std::string name) { Override() = std::move(name); }

}  // namespace dw
