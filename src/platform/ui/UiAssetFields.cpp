/*
 * Converts the sprite and font fields of components between JSON names and loaded assets. On
 * reading, null clears the field, a value that is not a string is reported and leaves the field as
 * it was, and a string is loaded by name. On writing, a missing asset becomes null.
 */
#include "platform/ui/UiAssetFields.hpp"

#include "platform/assets/Resources.hpp"

namespace dw {

void ReadValue(const Json& in, std::shared_ptr<const Sprite>& out, FieldContext& context) {
  if (in.is_null()) {
    out.reset();
    return;
  }
  if (!in.is_string()) {
    context.Error(std::string("expected a sprite name, got ") + JsonKind(in));
    return;
  }
  const std::string& name = in.get_ref<const std::string&>();
  // Stays empty in both error branches below, which is what selects the placeholder picture at the
  // end.
  std::optional<ResourceFile> file;
  if (!Services::Find<Resources>())
    context.Error("sprite '" + ShortForLog(name) + "' cannot be loaded: no resources are open");
  else if (!(file = Services::Get<Resources>().Locate(name, {".svg", ".png"})))
    context.Error("no sprite named '" + ShortForLog(name) + "' in the data folder");
  // The placeholder carries the requested name, so SpriteResourceName can give it back when the
  // field is written.
  out = file ? Sprite::Load(file->path.string()) : Sprite::FromPicture(Picture::MakeMissing(name));
}

// The resource lookup comes first; the sprite's own name is trusted only for a placeholder, and
// only if it is a valid resource name.
std::optional<std::string> SpriteResourceName(const Sprite& sprite) {
  if (Services::Find<Resources>())
    if (std::optional<std::string> name = Services::Get<Resources>().NameOf(sprite.name())) return name;
  // A sprite named in a file but missing from the data tree keeps the name it was asked for.
  if (sprite.picture().kind() == Picture::Kind::Missing && IsValidResourceName(sprite.name())) return sprite.name();
  return std::nullopt;
}

void WriteValue(Json& out, const std::shared_ptr<const Sprite>& sprite, FieldContext& context) {
  // Set first, so that both an empty field and a sprite without a resource name are written as
  // null.
  out = nullptr;
  if (!sprite) return;
  if (std::optional<std::string> name = SpriteResourceName(*sprite))
    out = *name;
  else
    context.Error("the sprite '" + sprite->name() + "' is not a file of the data folder; it is written as none");
}

}  // namespace dw

namespace dw::ui {

void ReadValue(const Json& in, std::shared_ptr<const Font>& out, FieldContext& context) {
  if (in.is_null()) {
    out.reset();
    return;
  }
  if (!in.is_string()) {
    context.Error(std::string("expected a font family name, got ") + JsonKind(in));
    return;
  }
  // An unknown family is logged by the font list and drawn with the default one.
  out = Font::Load(in.get_ref<const std::string&>());
}

void WriteValue(Json& out, const std::shared_ptr<const Font>& font, FieldContext&) {
  if (font)
    out = font->name();
  else
    out = nullptr;
}

}  // namespace dw::ui
