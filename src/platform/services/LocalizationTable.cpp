/*
 * Turns a settings record and a CSV table into texts indexed by key and language slot, and tells
 * listeners when the language changes. The public queries call EnsureLoaded first, which reads the
 * resources once; Load does the parsing and can also be called directly to replace everything.
 * Text looks in the wanted language, then in the default one. The listener list is owned by the
 * table and only weakly referenced by subscriptions, so either side may be destroyed first.
 */
#include "LocalizationTable.hpp"

#include "CsvTable.hpp"
#include "platform/assets/TextAsset.hpp"
#include "platform/engine/Log.hpp"

namespace dw {

// The list behind Listen and ChangeLanguage. Removal marks an entry as dead first and drops it
// only when no refresh pass is running.
struct LocalizationListeners {
  struct Entry {
    uint64_t id;
    std::function<void()> refresh;
    bool alive;
  };
  std::vector<Entry> entries;
  uint64_t nextId = 0;
  // Number of refresh passes under way; above 1 when a listener changes the language itself.
  int depth = 0;

  void Remove(uint64_t id) {
    for (Entry& e : entries)
      if (e.id == id) e.alive = false;
    Compact();
  }
  void Compact() {
    // A running pass walks the entries by index, so shifting them now would make it skip or repeat
    // listeners. The outermost pass compacts once it ends.
    if (depth > 0) return;
    std::size_t out = 0;
    for (Entry& e : entries)
      if (e.alive) entries[out++] = std::move(e);
    entries.resize(out);
  }
};

// Assigning a copy ends this object's own registration and takes nothing from `other`;
// self-assignment keeps it.
LocalizationSubscription& LocalizationSubscription::operator=(const LocalizationSubscription& other) {
  if (this != &other) Disconnect();
  return *this;
}

// The registration moves with its id. The source is left unconnected, so its destructor does not
// end the registration that now belongs here.
LocalizationSubscription::LocalizationSubscription(LocalizationSubscription&& other) noexcept
    : listeners_(std::move(other.listeners_)), id_(other.id_) {
  other.listeners_.reset();
}

LocalizationSubscription& LocalizationSubscription::operator=(LocalizationSubscription&& other) noexcept {
  if (this != &other) {
    // The old registration has to end before its id is overwritten, or its listener would stay in
    // the list with nothing left to remove it.
    Disconnect();
    listeners_ = std::move(other.listeners_);
    id_ = other.id_;
    other.listeners_.reset();
  }
  return *this;
}

void LocalizationSubscription::Disconnect() {
  // The lock fails when the table is already gone, and then there is nothing to remove.
  if (auto listeners = listeners_.lock()) listeners->Remove(id_);
  listeners_.reset();
}

LocalizationTable::LocalizationTable(std::span<const std::string_view> keyNames, std::string settingsName)
    : keyNames_(keyNames.begin(), keyNames.end()),
      settingsName_(std::move(settingsName)),
      listeners_(std::make_shared<LocalizationListeners>()) {
  // With the names {"None", "Play", "Play"}, "Play" maps to place 1; place 2 exists but never
  // receives a text.
  for (std::size_t i = 0; i < keyNames_.size(); ++i)
    if (!keyIndex_.emplace(keyNames_[i], i).second)
      Log::Error("localization: the key '", keyNames_[i], "' is given twice; its first place is used");
}

LocalizationTable::~LocalizationTable() = default;

LocalizationTable* LocalizationTable::Find() {
  if (Services::ProviderCount<LocalizationTable>() == 0) {
    Log::Error("LocalizationTable is null!");
    return nullptr;
  }
  if (Services::ProviderCount<LocalizationTable>() > 1) {
    Log::Error("LocalizationTable is duplicate！");
    return nullptr;
  }
  LocalizationTable& table = Services::Get<LocalizationTable>();
  table.EnsureLoaded();
  return &table;
}

// Maps values outside 1 to 4 to slot 0, which stands for no language. A negative value becomes a
// huge unsigned number and ends there too.
std::size_t LocalizationTable::Slot(AvailableLanguage language) {
  const auto value = static_cast<std::size_t>(language);
  return value < kSlots ? value : 0;
}

void LocalizationTable::EnsureLoaded() {
  if (loaded_) return;
  // Set before anything can fail, so a failed load is not tried again on every query.
  loaded_ = true;
  // One empty row per key keeps lookups in range even when the steps below return early.
  texts_.assign(keyNames_.size(), {});
  reported_.assign(keyNames_.size(), {});
  if (!Services::Find<Resources>()) {
    Log::Error("localization: no resources are open; every text is empty");
    return;
  }
  AssetRef<LocalizationSettings> settings = Resources::Load<LocalizationSettings>(settingsName_);
  if (!settings) return;
  AssetRef<TextAsset> csv = Resources::Load<TextAsset>(settings->texts);
  if (!csv) return;
  Load(*settings, csv->text, settings->texts);
}

// Also resets the current language to the default. References returned earlier by Text must not be
// used afterwards, since the rows are rebuilt. On failure the old texts are gone too.
bool LocalizationTable::Load(const LocalizationSettings& settings, std::string_view csv, const std::string& source) {
  loaded_ = true;
  default_ = current_ = settings.defaultLanguage;
  available_ = {};
  fonts_ = {};
  texts_.assign(keyNames_.size(), {});
  reported_.assign(keyNames_.size(), {});
  for (const auto& [languageName, font] : settings.fonts) {
    if (auto language = EnumFromName<AvailableLanguage>(languageName))
      fonts_[Slot(*language)] = font;
    else
      Log::Warning("localization: a font is given for '", languageName, "', which is not a language of the game");
  }
  CsvTable table;
  std::string error;
  if (!CsvTable::Parse(csv, table, error)) {
    Log::Error(source, ": ", error, "; every text is empty");
    return false;
  }
  if (table.rows.empty() || table.rows[0].empty() || table.rows[0][0] != "Key") {
    Log::Error(source, ": the first row must be Key followed by the language names; every text is empty");
    return false;
  }
  // Columns by language slot.
  const std::vector<std::string>& header = table.rows[0];
  // Slot 0 marks a column to skip: the key column, an unknown language or a repeated one. The
  // header Key,English,French gives {0, 2, 1}, so the second cell of a row goes to slot 2 and the
  // third to slot 1.
  std::vector<std::size_t> columnSlot(header.size(), 0);
  for (std::size_t c = 1; c < header.size(); ++c) {
    auto language = EnumFromName<AvailableLanguage>(header[c]);
    if (!language) {
      Log::Warning(source, ": column '", header[c], "' is not a language of the game (ignored)");
    } else if (available_[Slot(*language)]) {
      Log::Warning(source, ": column '", header[c], "' appears twice; the first one is used");
    } else {
      columnSlot[c] = Slot(*language);
      available_[columnSlot[c]] = true;
    }
  }
  std::vector<bool> seen(keyNames_.size(), false);
  for (std::size_t r = 1; r < table.rows.size(); ++r) {
    const std::vector<std::string>& row = table.rows[r];
    const std::string where = source + ": line " + std::to_string(table.lines[r]);
    const auto key = keyIndex_.find(row[0]);
    if (key == keyIndex_.end()) {
      Log::Warning(where, ": '", row[0], "' is not a text key (row ignored)");
      continue;
    }
    const std::size_t index = key->second;
    if (seen[index]) {
      Log::Warning(where, ": key '", row[0], "' appears twice; the first row is used");
      continue;
    }
    seen[index] = true;
    if (row.size() > header.size()) Log::Warning(where, ": more cells than columns (the extra ones are ignored)");
    // A short row leaves its remaining languages empty, and Text then falls back for them.
    for (std::size_t c = 1; c < row.size() && c < header.size(); ++c)
      if (columnSlot[c]) texts_[index][columnSlot[c]] = row[c];
  }
  if (!available_[Slot(default_)])
    Log::Error(source, ": the default language ", EnumToName(default_), " has no column");
  return true;
}

AvailableLanguage LocalizationTable::currentLanguage() {
  EnsureLoaded();
  return current_;
}

AvailableLanguage LocalizationTable::defaultLanguage() {
  EnsureLoaded();
  return default_;
}

void LocalizationTable::ChangeLanguage(AvailableLanguage language) {
  // Loading sets the current language to the default, so it must happen before the new choice is
  // stored or it would overwrite it.
  EnsureLoaded();
  if (Slot(language) == 0) {
    Log::Error("localization: ", static_cast<int>(language), " is not a language; the language stays ",
               EnumToName(current_));
    return;
  }
  if (!available_[Slot(language)])
    Log::Warning("localization: the table has no ", EnumToName(language), " texts; the default language's are shown");
  current_ = language;
  LocalizationListeners& listeners = *listeners_;
  ++listeners.depth;
  // The count is taken beforehand, so listeners added during this pass are not called in it.
  const std::size_t n = listeners.entries.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Entries may be appended while we call them; index, never hold a reference across the call.
    if (!listeners.entries[i].alive) continue;
    // A copy, because a listener that registers another can make the vector reallocate and destroy
    // the function being run.
    std::function<void()> refresh = listeners.entries[i].refresh;
    // A throwing listener must not stop the others or leave `depth` raised, which would block
    // compaction for good.
    try {
      refresh();
    } catch (const std::exception& e) {
      Log::Error("localization: a language-change listener failed: ", e.what());
    } catch (...) {
      Log::Error("localization: a language-change listener failed");
    }
  }
  --listeners.depth;
  listeners.Compact();
}

const std::string& LocalizationTable::Text(std::size_t key) { return Text(key, currentLanguage()); }

// With French wanted, English as default and a row holding only "Play" in English, the first call
// logs once and each call returns "Play". An unknown language has slot 0 and takes the same
// fallback.
const std::string& LocalizationTable::Text(std::size_t index, AvailableLanguage language) {
  EnsureLoaded();
  static const std::string kNone;
  if (index >= texts_.size()) return kNone;
  const std::size_t slot = Slot(language), fallback = Slot(default_);
  const std::array<std::string, kSlots>& row = texts_[index];
  if (slot && !row[slot].empty()) return row[slot];
  // The empty key is empty on purpose.
  if (index == kEmptyKey) return kNone;
  // False when the wanted language is the default itself, whose text was just found empty.
  const bool useFallback = slot != fallback && !row[fallback].empty();
  if (!reported_[index][slot]) {
    reported_[index][slot] = true;
    Log::Warning("localization: no ", slot ? EnumToName(language) : std::string_view("such-language"), " text for ",
                 keyNames_[index], useFallback ? "; the default language's is shown" : "; nothing is shown");
  }
  return useFallback ? row[fallback] : kNone;
}

const std::string& LocalizationTable::FontName() { return FontName(currentLanguage()); }

const std::string& LocalizationTable::FontName(AvailableLanguage language) {
  EnsureLoaded();
  const std::string& font = fonts_[Slot(language)];
  return font.empty() ? fonts_[Slot(default_)] : font;
}

bool LocalizationTable::IsLanguageAvailable(std::string_view languageName) {
  auto language = EnumFromName<AvailableLanguage>(languageName);
  return language && IsAvailable(*language);
}

bool LocalizationTable::IsAvailable(AvailableLanguage language) {
  EnsureLoaded();
  return Slot(language) != 0 && available_[Slot(language)];
}

// Ids start at 1, so the 0 of an unconnected subscription matches no entry. The caller must keep
// the result: dropping it ends the registration at once.
LocalizationSubscription LocalizationTable::Listen(std::function<void()> refresh) {
  LocalizationListeners& listeners = *listeners_;
  const uint64_t id = ++listeners.nextId;
  listeners.entries.push_back({id, std::move(refresh), true});
  return LocalizationSubscription(listeners_, id);
}

std::size_t LocalizationTable::listenerCount() const {
  std::size_t n = 0;
  // Dead entries can still be in the list during a refresh pass, so the size alone would count too
  // many.
  for (const auto& e : listeners_->entries) n += e.alive ? 1 : 0;
  return n;
}

}  // namespace dw
