/*
 * Breaks plain text into lines for a wrap width and turns them into positioned pieces, one per
 * face and colour, measured with SDL_ttf. Build reads the base face's metrics, then runs
 * BreakLines, PlaceLines and AlignLines in that order: placing needs the line ranges, and aligning
 * needs the width of the widest line. One Measurer serves both breaking and placing, so a line is
 * judged with the same widths it is placed with. Sizes are in pixels, and text positions are byte
 * offsets into the plain text.
 */
#include "platform/ui/TextLayout.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/Utf8.hpp"

namespace dw::ui {
namespace {

// A tag can add either of the two lowest style bits but cannot take one away from the base style.
FontStyle Combine(FontStyle base, uint8_t tagStyle) {
  return static_cast<FontStyle>(static_cast<uint8_t>(base) | (tagStyle & 3));
}

/// Measures byte ranges of the plain text piece by piece, each span with its own face.
class Measurer {
 public:
  Measurer(const TextLayoutSettings& settings, std::string_view plain, const std::vector<TextSpan>& spans)
      : settings_(settings), plain_(plain), spans_(spans) {}

  int Width(std::size_t begin, std::size_t end) {
    int total = 0;
    ForEachPiece(begin, end, [&](std::size_t b, std::size_t e, const TextSpan* span) {
      total += Run(b, e, span ? span->style : 0);
    });
    return total;
  }

  template <class F>
  void ForEachPiece(std::size_t begin, std::size_t end, F&& f) const {
    if (spans_.empty()) {
      if (end > begin) f(begin, end, nullptr);
      return;
    }
    // Once there are spans, bytes outside them are neither measured nor placed, so the spans have
    // to cover the whole text.
    for (const TextSpan& span : spans_) {
      const std::size_t b = std::max(begin, span.begin), e = std::min(end, span.end);
      if (e > b) f(b, e, &span);
    }
  }

  int Run(std::size_t begin, std::size_t end, uint8_t tagStyle) {
    if (end <= begin) return 0;
    TTF_Font* face = settings_.font->Face(Combine(settings_.style, tagStyle), settings_.pixelSize);
    if (!face) return 0;
    // SDL_ttf reads up to a zero byte, and a view into the text need not end with one, so the
    // range is copied.
    scratch_.assign(plain_.data() + begin, end - begin);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face, scratch_.c_str(), &w, &h) != 0) return 0;
    return w;
  }

 private:
  const TextLayoutSettings& settings_;
  std::string_view plain_;
  const std::vector<TextSpan>& spans_;
  std::string scratch_;
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

using ByteRange = std::pair<std::size_t, std::size_t>;

/// Greedy line breaking: a word goes on the line if the line up to its end still fits `wrap` (0: no wrapping).
/// Returns each line's bytes of `plain`, without the spaces at its end.
std::vector<ByteRange> BreakLines(std::string_view plain, int wrap, Measurer& measure) {
  std::vector<ByteRange> ranges;
  if (plain.empty()) return ranges;
  std::size_t lineStart = 0, lineEnd = 0, i = 0;
  bool lineHasWord = false;
  const auto endLine = [&](std::size_t end) {
    ranges.emplace_back(lineStart, end);
    lineHasWord = false;
  };
  while (i < plain.size()) {
    if (plain[i] == '\n') {
      endLine(i);
      lineStart = lineEnd = ++i;
      continue;
    }
    if (IsSpace(plain[i])) {
      if (lineHasWord || lineStart < i) lineEnd = i + 1;
      ++i;
      continue;
    }
    std::size_t wordEnd = i;
    while (wordEnd < plain.size() && plain[wordEnd] != '\n' && !IsSpace(plain[wordEnd])) ++wordEnd;
    // In "aa bb", if only "aa b" fits, the first line is trimmed to bytes 0 to 2 and the next
    // starts at 3, without the space between.
    if (wrap > 0 && lineHasWord && measure.Width(lineStart, wordEnd) > wrap) {
      std::size_t trimmed = lineEnd;
      while (trimmed > lineStart && IsSpace(plain[trimmed - 1])) --trimmed;
      endLine(trimmed);
      lineStart = i;
    }
    if (wrap > 0 && !lineHasWord && measure.Width(lineStart, wordEnd) > wrap) {
      // A word wider than a whole line: cut it where it stops fitting, at least one character per line.
      std::size_t cut = utf8::Next(plain, i);
      while (cut < wordEnd && measure.Width(lineStart, utf8::Next(plain, cut)) <= wrap) cut = utf8::Next(plain, cut);
      if (cut < wordEnd) {
        endLine(cut);
        // The rest of the word goes through the loop again as a new word and may be cut again.
        lineStart = lineEnd = i = cut;
        continue;
      }
    }
    lineHasWord = true;
    lineEnd = i = wordEnd;
  }
  // The last line is added even when empty: "a\n" gives 0 to 1 and an empty line at 2.
  ranges.emplace_back(lineStart, std::max(lineStart, lineEnd));
  return ranges;
}

/// Cuts each line into pieces of one face and colour, placed left to right, while the lines fit the height
/// limit; sets the block's width and height.
void PlaceLines(const TextLayoutSettings& settings, const std::vector<ByteRange>& ranges, Measurer& measure,
                TextLayoutResult& out) {
  for (const auto& [begin, end] : ranges) {
    const int top = static_cast<int>(out.lines.size()) * out.lineHeight;
    if (settings.maxHeight > 0 && top + out.fontHeight > settings.maxHeight + 1) {
      out.complete = false;
      break;
    }
    TextLine line;
    line.begin = begin;
    line.end = end;
    line.firstPiece = out.pieces.size();
    // Starts after the left outline margin; `line.width` adds the right one.
    int x = settings.outline;
    measure.ForEachPiece(begin, end, [&](std::size_t b, std::size_t e, const TextSpan* span) {
      TextPiece piece;
      piece.begin = b;
      piece.end = e;
      piece.x = x;
      piece.width = measure.Run(b, e, span ? span->style : 0);
      piece.colored = span && span->colored;
      if (span) piece.color = span->color;
      piece.style = Combine(settings.style, span ? span->style : 0);
      x += piece.width;
      out.pieces.push_back(piece);
    });
    line.pieceCount = out.pieces.size() - line.firstPiece;
    line.width = x + settings.outline;
    out.width = std::max(out.width, line.width);
    out.lines.push_back(line);
  }
  // The last line counts its font height, not the line step: three lines with a step of 40 and a
  // height of 36 make 116.
  if (!out.lines.empty()) out.height = static_cast<int>(out.lines.size() - 1) * out.lineHeight + out.fontHeight;
}

/// Sets each line across the block by the alignment, moving its pieces with it.
void AlignLines(HorizontalAlign align, TextLayoutResult& out) {
  for (TextLine& line : out.lines) {
    // In a block 200 wide, a line of 150 moves right by 25 when centred and by 50 when
    // right-aligned.
    const int slack = out.width - line.width;
    line.x = align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Center ? slack / 2 : slack;
    for (std::size_t p = line.firstPiece; p < line.firstPiece + line.pieceCount; ++p) out.pieces[p].x += line.x;
  }
}

}  // namespace

int TextLayout::MeasureWidth(const TextLayoutSettings& settings, std::string_view text) {
  if (!settings.font || text.empty()) return 0;
  const std::vector<TextSpan> none;
  Measurer measure(settings, text, none);
  return measure.Run(0, text.size(), 0);
}

void TextLayout::Build(const TextLayoutSettings& settings, std::string_view plain, const std::vector<TextSpan>& spans,
                       TextLayoutResult& out) {
  out.pieces.clear();
  out.lines.clear();
  out.width = out.height = out.lineHeight = out.fontHeight = out.ascent = 0;
  out.complete = true;
  TTF_Font* base = settings.font ? settings.font->Face(settings.style, settings.pixelSize) : nullptr;
  // Without a face the result is an empty block that still counts as complete.
  if (!base) return;
  out.fontHeight = TTF_FontHeight(base) + 2 * settings.outline;
  out.ascent = TTF_FontAscent(base);
  out.lineHeight =
      std::max(1, static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(base)) * settings.lineSpacing)));
  Measurer measure(settings, plain, spans);
  // The outline takes room on both sides: a width of 200 with an outline of 3 leaves 194 for
  // glyphs.
  const int wrap = settings.wrapWidth > 0 ? settings.wrapWidth - 2 * settings.outline : 0;
  PlaceLines(settings, BreakLines(plain, wrap, measure), measure, out);
  AlignLines(settings.align, out);
}

}  // namespace dw::ui
