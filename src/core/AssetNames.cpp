/*
 * Turns the asset names held in records into loaded pictures and animation controllers, and reads
 * and writes those names as JSON. Reading a record stores just the name; the first Get looks the
 * file up through Find and keeps the result in the reference for later calls.
 */
#include "AssetNames.hpp"

#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/render/AnimatorController.hpp"
#include "platform/render/Sprite.hpp"

namespace dw {

namespace {

std::optional<ResourceFile> Find(const std::string& name, const std::vector<std::string>& extensions) {
  if (!Services::Find<Resources>()) {
    Log::Error("'", name, "' cannot be loaded: no resources are open");
    return std::nullopt;
  }
  std::optional<ResourceFile> file = Services::Get<Resources>().Locate(name, extensions);
  if (!file) Log::Error("resources: no file named '", name, "' in ", Services::Get<Resources>().root().string());
  return file;
}

// A null reads as an empty name and succeeds. Another type that is not a string reports an error,
// and the caller then leaves its reference as it was.
bool ReadName(const Json& in, std::string& out, FieldContext& context) {
  if (in.is_null()) {
    out.clear();
    return true;
  }
  if (!in.is_string()) {
    context.Error(std::string("expected an asset name, got ") + JsonKind(in));
    return false;
  }
  out = in.get<std::string>();
  return true;
}

}  // namespace

std::shared_ptr<const Sprite> SpriteRef::Get() const {
  if (sprite_ || name_.empty()) return sprite_;
  std::optional<ResourceFile> file = Find(name_, {".svg", ".png"});
  // A missing file still gets a picture (the renderer's checker), so it is reported once, not every frame.
  sprite_ = Sprite::Load(file ? file->path.string() : name_);
  return sprite_;
}

std::shared_ptr<const AnimatorController> AnimatorControllerRef::Get() const {
  if (tried_ || name_.empty()) return controller_;
  // Set before the lookup, so a failed load is not tried again: later calls return nullptr without
  // another search or log line.
  tried_ = true;
  if (std::optional<ResourceFile> file = Find(name_, {".json"}))
    controller_ = AnimatorController::Load(file->path.string());
  return controller_;
}

void ReadValue(const Json& in, SpriteRef& out, FieldContext& context) {
  std::string name;
  if (ReadName(in, name, context)) out = SpriteRef(std::move(name));
}

void WriteValue(Json& out, const SpriteRef& value, FieldContext&) {
  // ReadName turns null back into an empty name, so an empty reference survives being written and
  // read.
  if (value.empty())
    out = nullptr;
  else
    out = value.name();
}

void ReadValue(const Json& in, AnimatorControllerRef& out, FieldContext& context) {
  std::string name;
  if (ReadName(in, name, context)) out = AnimatorControllerRef(std::move(name));
}

void WriteValue(Json& out, const AnimatorControllerRef& value, FieldContext&) {
  if (value.empty())
    out = nullptr;
  else
    out = value.name();
}

}  // namespace dw
