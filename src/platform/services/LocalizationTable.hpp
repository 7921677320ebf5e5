#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "AvailableLanguage.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Services.hpp"

namespace dw {

struct LocalizationListeners;

/// A registration for language changes; disconnects itself when destroyed. Copies are empty (a copied
/// component registers again itself).
class LocalizationSubscription {
 public:
  LocalizationSubscription() = default;
  LocalizationSubscription(const LocalizationSubscription&) {}
  LocalizationSubscription& operator=(const LocalizationSubscription& other);
  LocalizationSubscription(LocalizationSubscription&& other) noexcept;
  LocalizationSubscription& operator=(LocalizationSubscription&& other) noexcept;
  ~LocalizationSubscription() { Disconnect(); }

  void Disconnect();
  [[nodiscard]] bool connected() const { return !listeners_.expired(); }

 private:
  friend class LocalizationTable;
  LocalizationSubscription(std::weak_ptr<LocalizationListeners> listeners, uint64_t id)
      : listeners_(std::move(listeners)), id_(id) {}
  std::weak_ptr<LocalizationListeners> listeners_;
  uint64_t id_ = 0;
};

/// How the table is set up: the data file LocalizationTable.json.
struct LocalizationSettings {
  /// The language a missing text falls back to, and the first current language.
  AvailableLanguage defaultLanguage = AvailableLanguage::English;
  /// The resource name of the text table (CSV: a "Key" column, then one column per language).
  std::string texts = "localization/Texts";
  /// The font of each language, by language name.
  std::map<std::string, std::string> fonts;

  template <class V>
  void Fields(V& v) {
    v("defaultLanguage", defaultLanguage);
    v("texts", texts);
    v("fonts", fonts);
  }
};

/// The game's texts: one row per key, one column per language, a font per language, the current and the
/// default language. Changing the language tells every registered listener at once. A text missing in the
/// current language falls back to the default language's, with one log line per key and language.
///
/// The table knows no keys of its own: it is given the list of key names, and a key is its place in that list
/// (an enumeration whose values are those places can be passed as it is). The first key is the empty key: it
/// shows nothing and is never reported missing.
class LocalizationTable {
  // First, so it is provided before its members are built and until they are gone.
  ProvidedService<LocalizationTable> provided_{*this};

 public:
  /// A table of the keys named `keyNames` that reads the settings record `settingsName` (and the text table it
  /// names) from the current Resources the first time it is used.
  explicit LocalizationTable(std::span<const std::string_view> keyNames,
                             std::string settingsName = "LocalizationTable");
  ~LocalizationTable();

  /// The game's one table. With none, or more than one, logs "LocalizationTable is null!" or
  /// "LocalizationTable is duplicate！" and returns nullptr.
  static LocalizationTable* Find();

  /// Replaces settings and texts (tools and tests); false, logged, when `csv` is not a table.
  bool Load(const LocalizationSettings& settings, std::string_view csv, const std::string& source);

  [[nodiscard]] AvailableLanguage currentLanguage();
  [[nodiscard]] AvailableLanguage defaultLanguage();
  /// Makes `language` current, then refreshes every listener (even when it already was current).
  void ChangeLanguage(AvailableLanguage language);
  /// The key's text in the current language (or the default language's when missing; empty if both are, and
  /// for a key the table was not given).
  [[nodiscard]] const std::string& Text(std::size_t key);
  [[nodiscard]] const std::string& Text(std::size_t key, AvailableLanguage language);
  template <class Key>
  requires std::is_enum_v<Key>
  [[nodiscard]] const std::string& Text(Key key) { return Text(static_cast<std::size_t>(key)); }
  template <class Key>
  requires std::is_enum_v<Key>
  [[nodiscard]] const std::string& Text(Key key, AvailableLanguage language) {
    return Text(static_cast<std::size_t>(key), language);
  }
  [[nodiscard]] std::size_t keyCount() const { return keyNames_.size(); }
  /// The font of the current language.
  [[nodiscard]] const std::string& FontName();
  [[nodiscard]] const std::string& FontName(AvailableLanguage language);
  /// Whether the table has a column for the language of this name ("French"), as the system names it.
  [[nodiscard]] bool IsLanguageAvailable(std::string_view languageName);
  [[nodiscard]] bool IsAvailable(AvailableLanguage language);

  /// Calls `refresh` after every language change until the subscription ends. Listening or disconnecting
  /// during a refresh takes effect from the next change.
  [[nodiscard]] LocalizationSubscription Listen(std::function<void()> refresh);
  [[nodiscard]] std::size_t listenerCount() const;

 private:
  static constexpr std::size_t kEmptyKey = 0;
  static constexpr std::size_t kSlots = 5;  // indexed by language value; 0 is unused
  void EnsureLoaded();
  static std::size_t Slot(AvailableLanguage language);

  std::vector<std::string> keyNames_;
  std::map<std::string, std::size_t, std::less<>> keyIndex_;
  std::string settingsName_;
  bool loaded_ = false;
  AvailableLanguage default_ = AvailableLanguage::English;
  AvailableLanguage current_ = AvailableLanguage::English;
  std::array<bool, kSlots> available_{};
  std::array<std::string, kSlots> fonts_;
  std::vector<std::array<std::string, kSlots>> texts_;
  std::vector<std::array<bool, kSlots>> reported_;
  std::shared_ptr<LocalizationListeners> listeners_;
};

}  // namespace dw
