/*
 * Finds data files by name and keeps the tables behind the asset cache. The first Locate or List
 * after construction or Clear walks the data folder once and indexes each file under every suffix
 * of its path, so later lookups do not touch the disk. Locate applies replacements, checks the
 * name and picks the best indexed file, while the templates in the header load it and fill cache_.
 * Loaders and record types are static and shared by all Resources, so Clear leaves them in place.
 */
#include "Resources.hpp"

#include <algorithm>
#include <system_error>
#include <tuple>

#include "Prefab.hpp"
#include "TextAsset.hpp"

namespace dw {

// Accepts only relative paths with plain segments, so joining a valid name to the root cannot
// climb out of it.
bool IsValidResourceName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  // On Windows a backslash separates folders and a colon follows a drive letter, so either could
  // give the name another meaning as a path.
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos ||
      name.find(':') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  // For "a/b" the segments are "a" and "b"; start then becomes 4, past the size of 3, and the loop
  // ends. "a//b" fails on its empty middle segment.
  while (start <= name.size()) {
    const std::size_t slash = std::min(name.find('/', start), name.size());
    const std::string_view segment = name.substr(start, slash - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = slash + 1;
  }
  return true;
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {
  RegisterPrefabLoader();
  RegisterTextAssetLoader();
}

Resources::~Resources() { Clear(); }

std::map<std::type_index, Resources::LoaderSlot>& Resources::Loaders() {
  static std::map<std::type_index, LoaderSlot> loaders;
  return loaders;
}

std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>>& Resources::RecordTypes() {
  static std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>> types;
  return types;
}

// The type is part of the key, so one name loaded as two types gets two separate entries.
std::string Resources::CacheKey(const std::type_info& type, std::string_view name) const {
  std::string key = type.name();
  key += '\n';
  key += name;
  return key;
}

bool Resources::FirstUseOfMissing(const std::type_info& type, std::string_view name) {
  return missingUsed_.insert(CacheKey(type, name)).second;
}

// Replacements stay in force. The index is only emptied here and is built again by the next Locate
// or List.
void Resources::Clear() {
  // Values first: assets that refer to each other hold each other's entries.
  for (auto& entry : cache_) entry.second->Release();
  cache_.clear();
  missingUsed_.clear();
  index_.clear();
  bySuffix_.clear();
  indexed_ = false;
}

void Resources::BuildIndex() {
  // Set before the folder is checked, so a missing data folder is logged once and not on every
  // lookup until the next Clear.
  indexed_ = true;
  std::error_code ec;
  if (!std::filesystem::is_directory(root_, ec)) {
    Log::Error("resources: the data folder ", root_.string(), " does not exist");
    return;
  }
  std::filesystem::recursive_directory_iterator it(root_, std::filesystem::directory_options::skip_permission_denied,
                                                   ec);
  for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    const std::string fileName = path.filename().string();
    if (!fileName.empty() && fileName.front() == '.') {
      // Hidden folders are not entered, so nothing below them can be found by name.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec)) continue;
    std::filesystem::path relative = path.lexically_relative(root_);
    IndexEntry entry;
    // The extension has to be read first, because replace_extension on the next line changes the
    // path itself.
    entry.extension = relative.extension().string();
    entry.key = relative.replace_extension().generic_string();
    const std::size_t id = index_.size();
    index_.push_back(entry);
    // "records/LevelList" is filed under "records/LevelList" and then under "LevelList", so the
    // file can be asked for by either.
    for (std::size_t start = 0;;) {
      bySuffix_[entry.key.substr(start)].push_back(id);
      const std::size_t slash = entry.key.find('/', start);
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
  }
  // Files indexed before the error can still be found.
  if (ec) Log::Error("resources: the data folder ", root_.string(), " cannot be read completely: ", ec.message());
}

// The result points either into the caller's name or into replacements_, so it must not be kept
// beyond the caller's string or the next SetReplacements.
std::string_view Resources::Replaced(std::string_view name) const {
  auto it = replacements_.find(name);
  return it == replacements_.end() ? name : std::string_view(it->second);
}

// The new table takes the place of the old one as a whole. A pair with an invalid name on either
// side is logged and dropped, and the rest are kept.
void Resources::SetReplacements(std::map<std::string, std::string, std::less<>> replacements) {
  for (auto it = replacements.begin(); it != replacements.end();) {
    if (IsValidResourceName(it->first) && IsValidResourceName(it->second)) {
      ++it;
    } else {
      Log::Error("resources: '", it->first, "' cannot be replaced by '", it->second,
                 "' (names are paths inside the data folder)");
      it = replacements.erase(it);
    }
  }
  replacements_ = std::move(replacements);
}

std::optional<ResourceFile> Resources::Locate(std::string_view asked, const std::vector<std::string>& extensions,
                                              bool exact) {
  const std::string_view name = Replaced(asked);
  if (!IsValidResourceName(name)) {
    Log::Error("resources: '", name, "' is not a valid resource name (names are paths inside the data folder)");
    return std::nullopt;
  }
  if (!indexed_) BuildIndex();
  auto it = bySuffix_.find(std::string(name));
  if (it == bySuffix_.end()) return std::nullopt;
  const IndexEntry* best = nullptr;
  int matches = 0;
  for (std::size_t id : it->second) {
    const IndexEntry& e = index_[id];
    if (std::find(extensions.begin(), extensions.end(), e.extension) == extensions.end()) continue;
    const bool isExact = e.key == name;
    if (exact && !isExact) continue;
    ++matches;
    // The file at exactly that path wins; otherwise the shallowest, then the first in name order.
    auto rank = [&](const IndexEntry& x) {
      // Tuples compare from left to right and false sorts before true, so an exact path comes
      // first. For "LevelList", "records/LevelList" with one slash beats "a/b/LevelList" with two.
      // The extension decides only between files with the same key.
      return std::tuple<bool, std::ptrdiff_t, const std::string&, const std::string&>(
          x.key != name, std::count(x.key.begin(), x.key.end(), '/'), x.key, x.extension);
    };
    if (!best || rank(e) < rank(*best)) best = &e;
  }
  if (!best) return std::nullopt;
  // An exact path is a clear choice and gives no warning, even when other files share the suffix.
  if (matches > 1 && best->key != name)
    Log::Warning("resources: '", name, "' names several files; ", best->key, best->extension, " is used");
  return ResourceFile{best->key, best->key + best->extension, root_ / (best->key + best->extension)};
}

// Both paths are made absolute and normalised, so relative spellings and ".." parts compare equal.
// This is done on the text of the paths, and the file need not exist or be indexed.
std::optional<std::string> Resources::NameOf(const std::filesystem::path& file) const {
  std::error_code ec;
  const std::filesystem::path root = std::filesystem::absolute(root_, ec).lexically_normal();
  const std::filesystem::path path = std::filesystem::absolute(file, ec).lexically_normal();
  if (ec) return std::nullopt;
  std::filesystem::path relative = path.lexically_relative(root);
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  std::string name = relative.replace_extension().generic_string();
  // Also refuses the data folder itself, whose relative path is ".".
  if (!IsValidResourceName(name)) return std::nullopt;
  return name;
}

std::vector<ResourceFile> Resources::List(std::string_view folder, const std::vector<std::string>& extensions) {
  std::vector<ResourceFile> out;
  if (!folder.empty() && !IsValidResourceName(folder)) {
    Log::Error("resources: '", folder, "' is not a valid folder name (names are paths inside the data folder)");
    return out;
  }
  if (!indexed_) BuildIndex();
  // The added slash keeps "ui" from matching a sibling such as "uikit/panel". An empty folder
  // gives an empty prefix, which matches every entry.
  const std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
  for (const IndexEntry& e : index_) {
    if (e.key.compare(0, prefix.size(), prefix) != 0) continue;
    if (std::find(extensions.begin(), extensions.end(), e.extension) == extensions.end()) continue;
    out.push_back({e.key, e.key + e.extension, root_ / (e.key + e.extension)});
  }
  // The index follows the order of the directory walk, which the standard leaves unspecified, so
  // the files are sorted by key.
  std::sort(out.begin(), out.end(), [](const ResourceFile& a, const ResourceFile& b) { return a.key < b.key; });
  return out;
}

}  // namespace dw
