#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/EnumNames.hpp"

struct _TTF_Font;

namespace dw::ui {

/// The four faces of a font family.
enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
DASHWELL_ENUM_NAMES(FontStyle, {FontStyle::Normal, "Normal"}, {FontStyle::Bold, "Bold"}, {FontStyle::Italic, "Italic"},
                    {FontStyle::BoldAndItalic, "BoldAndItalic"})

/// A font family: a TrueType file per style. A style without a file of its own is drawn from a sibling face with
/// the style synthesised. Faces are opened per pixel size as texts ask for them and shared by every text.
class Font {
 public:
  /// The family `name` from the font list, or a TrueType file given by path. An unknown name or an unreadable file
  /// logs once and gives the default family.
  static std::shared_ptr<const Font> Load(std::string_view name);
  /// The default family (DejaVu Sans unless the font list names another).
  static std::shared_ptr<const Font> Default();
  /// Reads a font list: {"default": name, "families": {name: {"regular": file, "bold": file, "italic": file,
  /// "boldItalic": file}}}, files relative to the list's folder. A bad list is logged and changes nothing.
  static bool LoadList(const std::string& path);

  [[nodiscard]] const std::string& name() const { return name_; }
  /// The face for `style` at `pixelSize` (with an outline of `outlinePixels` around each glyph), opened on first
  /// use; nullptr when the family's files cannot be read (logged once).
  [[nodiscard]] _TTF_Font* Face(FontStyle style, int pixelSize, int outlinePixels = 0) const;

  Font(std::string name, std::array<std::string, 4> files) : name_(std::move(name)), files_(std::move(files)) {}

 private:
  std::string name_;
  std::array<std::string, 4> files_;  // by FontStyle; empty when the style has no file of its own
};

/// Frees the faces no text asked for lately; call between frames (never while a text is being laid out).
void TrimFontFaces();

}  // namespace dw::ui
