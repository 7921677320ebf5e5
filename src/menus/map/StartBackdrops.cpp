/*
 * Builds the resource name of a level's backdrop from level and mode, then looks that name up and
 * loads the picture. No service, an empty level name or no matching file gives nullptr.
 */
#include "StartBackdrops.hpp"

#include "core/LevelList.hpp"
#include "platform/assets/Resources.hpp"

namespace dw {

std::string StartBackdropName(std::string_view levelName, bool endless) {
  std::string_view shortName = levelName;
  // The prefix is optional, so "LevelCity" and "City" lead to the same picture.
  if (shortName.starts_with(kLevelNamePrefix)) shortName.remove_prefix(kLevelNamePrefix.size());
  const std::string level(shortName);
  return "sprites/" + level + "/" + level + "_StartBackdrop_" + (endless ? "Endless" : "Normal");
}

std::shared_ptr<const Sprite> LoadStartBackdrop(std::string_view levelName, bool endless) {
  Resources* resources = Services::Find<Resources>();
  if (!resources || levelName.empty()) return nullptr;
  const std::optional<ResourceFile> file = resources->Locate(StartBackdropName(levelName, endless), {".svg", ".png"},
                                                             /*exact=*/true);
  return file ? Sprite::Load(file->path.string()) : nullptr;
}

}  // namespace dw
