/*
 * Maps POSIX locale names to English language names and picks the system language from environment
 * variables. The first test calls the mapping directly; the second sets LC_ALL, LC_MESSAGES and
 * LANG for each case and asks for the result. An override, held as shared state, takes precedence
 * over the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "platform/framework/DeviceLanguage.hpp"

namespace dw::test {
namespace {

TEST(DeviceLanguageTest, DeviceLocalesNameTheirLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_CH.UTF-8", "German"}, {"fr_FR", "French"},  {"it", "Italian"}, {"en_GB.UTF-8@euro", "English"},
      {"C", "Unknown"},          {"POSIX", "Unknown"}, {"", "Unknown"},   {"pt_BR.UTF-8", "Portuguese"},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(DeviceLanguage::FromLocale(locale), language) << locale;
}

TEST(DeviceLanguageTest, TheSystemLanguageFollowsThePosixOrderOfVariables) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", "fr_FR.UTF-8", "it_IT.UTF-8", "German"},
      {nullptr, "fr_FR.UTF-8", "it_IT.UTF-8", "French"},
      {nullptr, nullptr, "it_IT.UTF-8", "Italian"},
      {"", "", "en_US", "English"},
      {nullptr, nullptr, nullptr, "Unknown"},
  };
  for (const Case& c : cases) {
    // Each variable is set or removed for each case, so neither the machine's own locale nor the
    // previous case can show through.
    for (auto [name, value] : {std::pair{"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}}) {
      if (value)
        setenv(name, value, 1);
      else
        unsetenv(name);
    }
    EXPECT_EQ(DeviceLanguage::SystemLanguage(), c.expected);
  }
  // The last case left the three variables unset, which alone would give "Unknown"; "French" can
  // come just from the override.
  DeviceLanguage::SetOverride("French");
  EXPECT_EQ(DeviceLanguage::SystemLanguage(), "French");
  DeviceLanguage::SetOverride("");
}

}  // namespace
}  // namespace dw::test
