#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Font.hpp"
#include "platform/ui/RichText.hpp"

namespace dw::ui {

/// Where lines sit across the text's box.
enum class HorizontalAlign : uint8_t { Left, Center, Right };

/// What a text is laid out with, in output pixels.
struct TextLayoutSettings {
  const Font* font = nullptr;
  FontStyle style = FontStyle::Normal;
  int pixelSize = 16;
  /// Pixels of outline around each glyph (0: none).
  int outline = 0;
  /// Lines break at spaces (or inside a word too long for a line) to fit this width; 0 or less: no wrapping.
  int wrapWidth = 0;
  /// Lines below this height are dropped; 0 or less: no limit.
  int maxHeight = 0;
  float lineSpacing = 1.0f;
  HorizontalAlign align = HorizontalAlign::Left;
};

/// A run of one line drawn with one colour and face: bytes [begin, end) of the plain text at `x` pixels.
struct TextPiece {
  std::size_t begin = 0;
  std::size_t end = 0;
  int x = 0;
  int width = 0;
  bool colored = false;
  Color color;
  FontStyle style = FontStyle::Normal;
};

/// One line: pieces [firstPiece, firstPiece + pieceCount), bytes [begin, end) of the plain text.
struct TextLine {
  std::size_t firstPiece = 0;
  std::size_t pieceCount = 0;
  std::size_t begin = 0;
  std::size_t end = 0;
  int x = 0;
  int width = 0;
};

/// A laid-out text: its lines and pieces in pixels, the block's size and the font's metrics.
struct TextLayoutResult {
  std::vector<TextPiece> pieces;
  std::vector<TextLine> lines;
  int width = 0;
  int height = 0;
  int lineHeight = 0;
  int fontHeight = 0;
  int ascent = 0;
  /// Whether every line fitted in the height limit.
  bool complete = true;
};

/// Breaks a text into lines and measures them with the font's faces.
class TextLayout {
 public:
  /// Lays out `plain` (valid UTF-8) with the spans its tags gave; a text without a usable face gives no lines.
  static void Build(const TextLayoutSettings& settings, std::string_view plain, const std::vector<TextSpan>& spans,
                    TextLayoutResult& out);
  /// The width in pixels of `text` on one line with the settings' face and size.
  static int MeasureWidth(const TextLayoutSettings& settings, std::string_view text);
};

}  // namespace dw::ui
