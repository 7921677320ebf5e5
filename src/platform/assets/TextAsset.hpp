#pragma once
#include <string>

namespace dw {

/// A text file of the data tree (chunk lists, tables), loaded by name like any asset.
struct TextAsset {
  std::string text;
};

/// Lets Resources load TextAsset from .txt, .csv and .json files (Resources does this itself).
void RegisterTextAssetLoader();

}  // namespace dw
