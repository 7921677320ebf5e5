#pragma once
#include <memory>
#include <string>

#include "platform/assets/AssetRef.hpp"

namespace dw::test {

/// An asset made in code, as if loaded under `name`: records a test builds without a data file.
template <class T>
AssetRef<T> MakeAsset(std::string name, T value) {
  auto entry = std::make_shared<AssetEntry<T>>();
  entry->name = std::move(name);
  entry->value = std::make_unique<T>(std::move(value));
  return AssetRef<T>(entry);
}

}  // namespace dw::test
