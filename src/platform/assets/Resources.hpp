#pragma once
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "AssetRef.hpp"
#include "Fields.hpp"
#include "platform/engine/DataFile.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Services.hpp"

namespace dw {

/// A file of the data tree as Resources finds it.
struct ResourceFile {
  /// The asset's name: its path under the data root without the extension ("records/LevelList").
  std::string key;
  /// Its path under the data root, as log lines name it ("records/LevelList.json").
  std::string relativePath;
  std::filesystem::path path;
};

/// The data/ tree: finds assets by name and loads each one once. An asset's name is its file name without
/// extension ("LevelList"), or a path under the root when that is what tells it apart
/// ("Prefabs/WordlObject/PowerUpFollower"). JSON records (types with a Fields list) load without any
/// registration; other kinds (prefabs, text, sprites, clips...) register a loader for their extensions.
class Resources {
  // First, so it is provided before its members are built and until they are gone.
  ProvidedService<Resources> provided_{*this};

 public:
  explicit Resources(std::filesystem::path root);
  /// Frees every loaded asset (see Clear).
  ~Resources();

  [[nodiscard]] const std::filesystem::path& root() const { return root_; }

  /// The named asset of type T from the current Resources; empty (and logged once) when it cannot be found
  /// or read.
  template <class T>
  static AssetRef<T> Load(std::string_view name) {
    return Services::Get<Resources>().LoadAsset<T>(name);
  }
  template <class T>
  AssetRef<T> LoadAsset(std::string_view name);
  /// Every asset of type T under `folder` (a path under the root), in name order.
  template <class T>
  std::vector<AssetRef<T>> LoadAll(std::string_view folder);

  /// The file `name` stands for among files with one of `extensions` (".json"); with `exact`, only the path
  /// under the root counts. Names that would leave the data root are refused with a log line.
  std::optional<ResourceFile> Locate(std::string_view name, const std::vector<std::string>& extensions,
                                     bool exact = false);
  /// The asset name of a file of the data tree ("ui/panel" for <root>/ui/panel.svg), however the path was spelt;
  /// nullopt for a file outside the tree. Lets a loaded sprite or sound be written back under its name.
  [[nodiscard]] std::optional<std::string> NameOf(const std::filesystem::path& file) const;
  /// The files under `folder` with one of `extensions`, in name order.
  std::vector<ResourceFile> List(std::string_view folder, const std::vector<std::string>& extensions);
  /// Frees every loaded asset (handles held elsewhere then read as empty) and looks at the data tree again.
  /// True the first time a field asks for the missing asset `name` of `type` (since the last Clear), so it is
  /// logged once however many objects use it.
  bool FirstUseOfMissing(const std::type_info& type, std::string_view name);
  void Clear();
  /// Files an edition puts in place of shared ones: asking for a key of `replacements` ("prefabs/ui/LevelGUI")
  /// finds its value's file instead ("prefabs/ui/web/LevelGUIWebgl"), so one scene serves every edition with each
  /// edition's own screens. Set it before the assets are loaded: one already loaded keeps its file.
  void SetReplacements(std::map<std::string, std::string, std::less<>> replacements);
  /// The name `name` is read under: its replacement, or itself.
  [[nodiscard]] std::string_view Replaced(std::string_view name) const;

  /// How assets of type T are read: the extensions their files have and a function that reads one file.
  /// A loader returns nullptr after logging what was wrong.
  template <class T>
  using Loader = std::function<std::unique_ptr<T>(const ResourceFile& file)>;
  template <class T>
  static void RegisterLoader(std::vector<std::string> extensions, Loader<T> load);
  /// Lets a record file of base type `Base` say `"$type": typeName` to be read as a `Derived`.
  template <class Derived, class Base>
  static void RegisterRecordType(std::string typeName);

 private:
  struct IndexEntry {
    std::string key;
    std::string extension;
  };
  struct LoaderSlot {
    std::vector<std::string> extensions;
    std::shared_ptr<void> load;  // Loader<T>
  };
  static std::map<std::type_index, LoaderSlot>& Loaders();
  static std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>>& RecordTypes();
  void BuildIndex();
  std::string CacheKey(const std::type_info& type, std::string_view name) const;
  template <class T>
  std::unique_ptr<T> LoadRecord(const ResourceFile& file);

  std::filesystem::path root_;
  std::vector<IndexEntry> index_;
  // Every path suffix of every key ("LevelList", "records/LevelList") to the entries it names.
  std::unordered_map<std::string, std::vector<std::size_t>> bySuffix_;
  bool indexed_ = false;
  std::unordered_map<std::string, std::shared_ptr<AssetEntryBase>> cache_;
  std::unordered_set<std::string> missingUsed_;
  std::map<std::string, std::string, std::less<>> replacements_;
};

bool IsValidResourceName(std::string_view name);

template <class T>
void Resources::RegisterLoader(std::vector<std::string> extensions, Loader<T> load) {
  Loaders()[std::type_index(typeid(T))] = {std::move(extensions), std::make_shared<Loader<T>>(std::move(load))};
}

template <class Derived, class Base>
void Resources::RegisterRecordType(std::string typeName) {
  static_assert(std::is_base_of_v<Base, Derived> && HasFields<Derived>);
  auto makeAs = [](auto* tag) {
    using As = std::remove_pointer_t<decltype(tag)>;
    return std::make_shared<std::function<std::unique_ptr<As>(const Json&, FieldContext&)>>(
        [](const Json& fields, FieldContext& context) -> std::unique_ptr<As> {
          auto record = std::make_unique<Derived>();
          ReadValue(fields, *record, context);
          return record;
        });
  };
  // Both a Base and a Derived load of the file understand the type name.
  RecordTypes()[std::type_index(typeid(Base))][typeName] = makeAs(static_cast<Base*>(nullptr));
  RecordTypes()[std::type_index(typeid(Derived))][typeName] = makeAs(static_cast<Derived*>(nullptr));
}

template <class T>
std::unique_ptr<T> Resources::LoadRecord(const ResourceFile& file) {
  std::optional<Json> json = ReadJsonFile(file.path, file.relativePath);
  if (!json) return nullptr;
  FieldContext context(file.relativePath);
  if (!json->is_object()) {
    context.Error(std::string("expected an object, got ") + JsonKind(*json));
    return nullptr;
  }
  const auto typeIt = json->find("$type");
  if (typeIt != json->end()) {
    const std::string typeName = typeIt->is_string() ? typeIt->template get<std::string>() : typeIt->dump();
    Json fields = *json;
    fields.erase("$type");
    auto& types = RecordTypes()[std::type_index(typeid(T))];
    auto it = types.find(typeName);
    if (it == types.end()) {
      context.Error("unknown record type '" + ShortForLog(typeName) + "'");
      return nullptr;
    }
    using Make = std::function<std::unique_ptr<T>(const Json&, FieldContext&)>;
    return (*static_cast<Make*>(it->second.get()))(fields, context);
  }
  if constexpr (HasFields<T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    auto record = std::make_unique<T>();
    ReadValue(*json, *record, context);
    return record;
  } else {
    context.Error("this record needs a \"$type\"");
    return nullptr;
  }
}

template <class T>
AssetRef<T> Resources::LoadAsset(std::string_view asked) {
  const std::string_view name = Replaced(asked);
  const std::string key = CacheKey(typeid(T), name);
  if (auto it = cache_.find(key); it != cache_.end())
    return AssetRef<T>(std::static_pointer_cast<const AssetEntry<T>>(it->second));
  auto entry = std::make_shared<AssetEntry<T>>();
  entry->name = std::string(name);
  cache_.emplace(key, entry);

  std::vector<std::string> extensions{".json"};
  const Loader<T>* loader = nullptr;
  if (auto it = Loaders().find(std::type_index(typeid(T))); it != Loaders().end()) {
    extensions = it->second.extensions;
    loader = static_cast<const Loader<T>*>(it->second.load.get());
  } else if constexpr (!HasFields<T>) {
    Log::Error("resources: no loader is registered for the type of '", name, "'");
    return AssetRef<T>(entry);
  }
  std::optional<ResourceFile> file = Locate(name, extensions);
  if (!file) {
    if (IsValidResourceName(name)) Log::Error("resources: no asset named '", name, "' in ", root_.string());
    return AssetRef<T>(entry);
  }
  // A reference back to this asset while it loads gets this entry, which fills in when loading ends.
  entry->loading = true;
  std::unique_ptr<T> value;
  try {
    if (loader)
      value = (*loader)(*file);
    else if constexpr (HasFields<T>)
      value = LoadRecord<T>(*file);
  } catch (const std::exception& error) {
    // A loader that meets a value of a type it did not expect (a number where a file name goes) must not take
    // the game down: the file is refused like any other it cannot read.
    Log::Error(file->relativePath, ": cannot be read: ", ShortForLog(error.what(), 200));
    value.reset();
  }
  entry->value = std::move(value);
  entry->loading = false;
  return AssetRef<T>(entry);
}

template <class T>
std::vector<AssetRef<T>> Resources::LoadAll(std::string_view folder) {
  std::vector<std::string> extensions{".json"};
  if (auto it = Loaders().find(std::type_index(typeid(T))); it != Loaders().end()) extensions = it->second.extensions;
  std::vector<AssetRef<T>> out;
  for (const ResourceFile& file : List(folder, extensions)) out.push_back(LoadAsset<T>(file.key));
  return out;
}

template <class T>
AssetRef<T> LoadAssetForField(const std::string& name, FieldContext& context) {
  if (!Services::Find<Resources>()) {
    context.Error("asset '" + ShortForLog(name) + "' cannot be loaded: no resources are open");
    return AssetRef<T>();
  }
  Resources& resources = Services::Get<Resources>();
  AssetRef<T> asset = resources.LoadAsset<T>(name);
  if (!asset && !asset.loading()) {
    // Every copy of a prefab reads its fields again: the first use of a missing asset names it, the others
    // only count.
    if (resources.FirstUseOfMissing(typeid(T), name))
      context.Error("asset '" + ShortForLog(name) + "' could not be loaded");
    else
      context.CountError();
  }
  return asset;
}

}  // namespace dw
