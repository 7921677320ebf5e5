#pragma once
#include <string>
#include <string_view>

namespace dw {

/// The device's language by its English name ("French", "German"), as the localization table names its
/// languages; "Unknown" when the device names none or one this list does not know.
class DeviceLanguage {
 public:
  /// The language the player's system is set to: LC_ALL, then LC_MESSAGES, then LANG, unless a test set one.
  [[nodiscard]] static std::string SystemLanguage();
  /// The language a POSIX locale name stands for ("de_CH.UTF-8" is "German"; "C" and "POSIX" are "Unknown").
  [[nodiscard]] static std::string FromLocale(std::string_view locale);

  /// Makes SystemLanguage answer `name` (tests, and platforms that know better); empty asks the system again.
  static void SetOverride(std::string name);
};

}  // namespace dw
