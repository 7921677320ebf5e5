#pragma once
#include <memory>
#include <string>

namespace dw {

/// What Resources needs of a cached asset of any type.
struct AssetEntryBase {
  virtual ~AssetEntryBase() = default;
  /// Frees the value; assets that name each other in a cycle are freed this way.
  virtual void Release() = 0;
};

/// One loaded asset as Resources caches it: its name and its value (empty when loading failed).
template <class T>
struct AssetEntry final : AssetEntryBase {
  std::string name;
  std::unique_ptr<T> value;
  /// Set while the asset's own file is being read, so a reference cycle shows instead of recursing.
  bool loading = false;
  void Release() override { value.reset(); }
};

/// A shared, read-only handle to an asset loaded by name. Copies are cheap and point at the same asset; an
/// asset that could not be loaded reads as empty (and its name is still known).
template <class T>
class AssetRef {
 public:
  AssetRef() = default;
  explicit AssetRef(std::shared_ptr<const AssetEntry<T>> entry) : entry_(std::move(entry)) {}

  [[nodiscard]] const T* Get() const noexcept { return entry_ ? entry_->value.get() : nullptr; }
  const T* operator->() const noexcept { return Get(); }
  const T& operator*() const noexcept { return *Get(); }
  explicit operator bool() const noexcept { return Get() != nullptr; }

  /// The asset's name (its file name without extension); empty for a handle that names nothing.
  [[nodiscard]] const std::string& name() const {
    static const std::string kNone;
    return entry_ ? entry_->name : kNone;
  }
  /// True while the asset's own file is still being read (a reference back to an asset that is loading).
  [[nodiscard]] bool loading() const { return entry_ && entry_->loading; }

  bool operator==(const AssetRef& other) const noexcept { return entry_ == other.entry_; }

 private:
  std::shared_ptr<const AssetEntry<T>> entry_;
};

}  // namespace dw
