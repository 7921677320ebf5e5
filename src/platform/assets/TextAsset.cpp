/*
 * Registers a loader that puts a file's whole text into a TextAsset, leaving even .json unparsed.
 */
#include "TextAsset.hpp"

#include "Resources.hpp"

namespace dw {

void RegisterTextAssetLoader() {
  Resources::RegisterLoader<TextAsset>({".txt", ".csv", ".json"}, [](const ResourceFile& file) {
    auto asset = std::make_unique<TextAsset>();
    std::string error;
    if (!ReadFileText(file.path, asset->text, error)) {
      Log::Error(file.relativePath, ": ", error);
      // A typed empty pointer, because both returns of the lambda must deduce the same type.
      return std::unique_ptr<TextAsset>();
    }
    return asset;
  });
}

}  // namespace dw
