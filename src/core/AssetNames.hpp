#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/Fields.hpp"

namespace dw {

class Sprite;
class AnimatorController;

/// A picture named in a record: the data file stores its name ("sprites/letters/City_C"), the picture is read
/// from the data tree the first time it is drawn and then shared.
class SpriteRef {
 public:
  SpriteRef() = default;
  explicit SpriteRef(std::string spriteName) : name_(std::move(spriteName)) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] bool empty() const { return name_.empty(); }
  /// The picture; nullptr for an empty reference (a missing file gives the renderer's checker picture).
  [[nodiscard]] std::shared_ptr<const Sprite> Get() const;
  bool operator==(const SpriteRef& other) const { return name_ == other.name_; }

 private:
  std::string name_;
  mutable std::shared_ptr<const Sprite> sprite_;
};

/// An animation controller named in a record, read from the data tree on first use.
class AnimatorControllerRef {
 public:
  AnimatorControllerRef() = default;
  explicit AnimatorControllerRef(std::string controllerName) : name_(std::move(controllerName)) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] bool empty() const { return name_.empty(); }
  /// The controller, or nullptr when empty or unreadable (logged).
  [[nodiscard]] std::shared_ptr<const AnimatorController> Get() const;

 private:
  std::string name_;
  mutable std::shared_ptr<const AnimatorController> controller_;
  mutable bool tried_ = false;
};

/// The asset's own name, its file name: "levels/City/Coin" and "Coin" both name "Coin".
inline std::string_view AssetFileName(std::string_view name) {
  const std::size_t slash = name.find_last_of('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

void ReadValue(const Json& in, SpriteRef& out, FieldContext& context);
void WriteValue(Json& out, const SpriteRef& value, FieldContext& context);
void ReadValue(const Json& in, AnimatorControllerRef& out, FieldContext& context);
void WriteValue(Json& out, const AnimatorControllerRef& value, FieldContext& context);

}  // namespace dw
