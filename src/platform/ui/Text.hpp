#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Font.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/TextLayout.hpp"
#include "platform/ui/UiAssetFields.hpp"
#include "platform/ui/UiTextures.hpp"

namespace dw::ui {

/// Where a text block sits in its rectangle.
enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
/// Whether lines wrap at the rectangle's width or run past it.
enum class HorizontalWrapMode : uint8_t { Wrap, Overflow };
/// Whether lines below the rectangle are dropped or drawn past it.
enum class VerticalWrapMode : uint8_t { Truncate, Overflow };
DASHWELL_ENUM_NAMES(TextAnchor, {TextAnchor::UpperLeft, "UpperLeft"}, {TextAnchor::UpperCenter, "UpperCenter"},
                    {TextAnchor::UpperRight, "UpperRight"}, {TextAnchor::MiddleLeft, "MiddleLeft"},
                    {TextAnchor::MiddleCenter, "MiddleCenter"}, {TextAnchor::MiddleRight, "MiddleRight"},
                    {TextAnchor::LowerLeft, "LowerLeft"}, {TextAnchor::LowerCenter, "LowerCenter"},
                    {TextAnchor::LowerRight, "LowerRight"})
DASHWELL_ENUM_NAMES(HorizontalWrapMode, {HorizontalWrapMode::Wrap, "Wrap"}, {HorizontalWrapMode::Overflow, "Overflow"})
DASHWELL_ENUM_NAMES(VerticalWrapMode, {VerticalWrapMode::Truncate, "Truncate"},
                    {VerticalWrapMode::Overflow, "Overflow"})

/// A text label: UTF-8 text in a font family, size and colour, aligned and wrapped in its rectangle, with rich-text
/// colour tags (<color=red>word</color>, <color=#RRGGBB>). It is drawn at the screen's pixel size into a texture
/// that is kept until the text, its font, size, colour or box change.
class Text : public Graphic {
 public:
  DASHWELL_COMPONENT(Text)
  Text();

  std::string text;
  /// The font family (the localization table gives one per language); none draws with the default family.
  std::shared_ptr<const Font> font;
  /// The size in canvas units.
  int fontSize = 32;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  /// Multiplies the font's line height.
  float lineSpacing = 1.0f;
  /// Reads colour and style tags; without it tags show as written.
  bool supportRichText = true;
  /// The smallest size any text is drawn at, in canvas units: 21 at the 1920 x 1080 reference every screen is
  /// laid out at, 14 pixels on a 720p screen, the least a player reads comfortably. A smaller font size or best-fit
  /// minimum is drawn at this size.
  static constexpr int kSmallestReadableSize = 21;
  /// Picks the largest size between the two limits that fits the rectangle.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  /// Width in canvas units of a dark edge around the glyphs (0: none), for text over busy backgrounds.
  float outlineWidth = 0.0f;
  Color outlineColor = Color::Black();

  template <class V>
  void Fields(V& v) {
    Graphic::Fields(v);
    v("text", text);
    v("font", font);
    v("fontSize", fontSize);
    v("fontStyle", fontStyle);
    v("alignment", alignment);
    v("horizontalOverflow", horizontalOverflow);
    v("verticalOverflow", verticalOverflow);
    v("lineSpacing", lineSpacing);
    v("supportRichText", supportRichText);
    v("resizeTextForBestFit", resizeTextForBestFit);
    v("resizeTextMinSize", resizeTextMinSize);
    v("resizeTextMaxSize", resizeTextMaxSize);
    v("outlineWidth", outlineWidth);
    v("outlineColor", outlineColor);
  }

  /// The family drawn with: `font`, or the default one.
  [[nodiscard]] const Font& resolvedFont() const;
  /// The width of the text on one line, in canvas units.
  [[nodiscard]] float preferredWidth();
  /// The height of the text wrapped at its rectangle's width (when it wraps), in canvas units.
  [[nodiscard]] float preferredHeight();
  /// The size drawn last (best fit may pick a smaller one than `fontSize`), in canvas units.
  [[nodiscard]] float drawnFontSize() const;

  /// For carets: the local x of byte `offset` of the first line, as the text is drawn now.
  [[nodiscard]] float LocalCaretX(std::size_t offset);
  /// For carets: the byte of the first line nearest to local x.
  [[nodiscard]] std::size_t OffsetAtLocalX(float x);
  /// For carets: the local box of the first line (its whole height, from the block's top).
  [[nodiscard]] Rect LocalLineBox();
  /// The width of `s` on one line in canvas units, with the text's font, style and size.
  [[nodiscard]] float MeasureLocalWidth(std::string_view s);

  void Draw(UiDrawContext& context, const UiDrawItem& item) override;

 private:
  struct Layout {
    std::string source;
    TextLayoutSettings settings;
    TextLayoutSettings used;
    int bestMin = 0, bestMax = 0, bestFitWidth = 0;
    float scale = 1.0f;
    bool rich = true;
    bool valid = false;
    std::string plain;
    std::vector<TextSpan> spans;
    TextLayoutResult result;
  };
  /// Lays the text out for `scale` output pixels per canvas unit; true when it had to be laid out again.
  bool Ensure(Layout& cache, float scale, float wrapUnits, float heightUnits, bool bestFit, float widthUnits);
  bool EnsureDrawn();
  float ChooseRasterScale(float wanted);
  /// The block's top-left corner in local units for a block of the given size.
  [[nodiscard]] Vector2 BlockOrigin(const Rect& rect, float width, float height) const;

  Layout drawn_;
  Layout preferredWide_;
  Layout preferredTall_;
  uint64_t layoutVersion_ = 0;
  uint64_t rasterVersion_ = 0;
  uint64_t rasteredLayout_ = 0;
  Color rasteredColor_;
  Color rasteredOutline_;
  float rasterScale_ = 0.0f;
  float lastWantedScale_ = 0.0f;
  int stableFrames_ = 0;
  UiTextureSlot slot_;
};

}  // namespace dw::ui
