#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "SaveStore.hpp"
#include "platform/engine/Services.hpp"

namespace dw {

/// The small preferences store (whole numbers, numbers, texts by key), kept in the save database's own
/// table. Changes live in memory until Save, which writes them all in one transaction; the store also saves
/// when it is destroyed. A value of another kind than asked for reads as the default.
class Preferences {
  // First, so it is provided before its members are built and until they are gone.
  ProvidedService<Preferences> provided_{*this};

 public:
  /// Reads the preferences table of `store`'s database; `store` must outlive this.
  explicit Preferences(SaveStore& store);
  ~Preferences();

  [[nodiscard]] bool Has(std::string_view key) const;
  [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void Delete(std::string_view key);
  void DeleteAll();
  /// Writes every change since the last Save; false (and logged) if the disk refused them.
  bool Save();

 private:
  using Value = std::variant<int, float, std::string>;
  void Set(std::string_view key, Value value);

  SaveStore& store_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> changed_;
  bool clearAll_ = false;
};

}  // namespace dw
