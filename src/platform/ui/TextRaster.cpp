/*
 * Paints a finished layout into an RGBA buffer of the layout's size. Render walks the lines and
 * pieces once for outlines and once for the glyphs themselves; DrawRun has SDL_ttf rasterise each
 * run, and Composite blends its coverage into the buffer. The piece offsets index into the plain
 * text, so the text and settings passed in have to be those the layout was built with.
 */
#include "platform/ui/TextRaster.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace dw::ui {
namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

/// Lays a glyph surface's coverage (white, blended) over the pixels in `color`, straight alpha over straight alpha.
void Composite(const SDL_Surface& glyphs, int atX, int atY, Color color, std::vector<uint8_t>& rgba, PixelSize size) {
  const uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b);
  const float alpha = math::Clamp01(color.a);
  for (int y = 0; y < glyphs.h; ++y) {
    const int dy = atY + y;
    if (dy < 0 || dy >= size.height) continue;
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glyphs.pixels) + y * glyphs.pitch);
    for (int x = 0; x < glyphs.w; ++x) {
      const int dx = atX + x;
      if (dx < 0 || dx >= size.width) continue;
      const float sa = static_cast<float>(row[x] >> 24) / 255.0f * alpha;
      // Skipping empty coverage also keeps oa above zero for the division in mix.
      if (sa <= 0.0f) continue;
      uint8_t* d =
          &rgba[(static_cast<std::size_t>(dy) * static_cast<std::size_t>(size.width) + static_cast<std::size_t>(dx)) *
                4];
      const float da = static_cast<float>(d[3]) / 255.0f;
      // Source-over with straight alpha: half coverage over an opaque pixel gives 0.5 + 1 * 0.5 =
      // 1, and over an empty pixel mix returns the source colour unchanged, with no dark fringe.
      const float oa = sa + da * (1.0f - sa);
      const auto mix = [&](uint8_t src, uint8_t dst) {
        return static_cast<uint8_t>(std::lround((src * sa + dst * da * (1.0f - sa)) / oa));
      };
      d[0] = mix(r, d[0]);
      d[1] = mix(g, d[1]);
      d[2] = mix(b, d[2]);
      d[3] = static_cast<uint8_t>(std::lround(oa * 255.0f));
    }
  }
}

void DrawRun(TTF_Font* face, const std::string& text, int x, int y, Color color, std::vector<uint8_t>& rgba,
             PixelSize size) {
  if (!face || text.empty()) return;
  // The glyphs are rendered white because Composite reads just their alpha and brings its own
  // colour.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return;
  SDL_Surface* glyphs = rendered;
  // Composite takes the alpha from the top byte of a 32-bit pixel, so other formats are converted
  // first.
  if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888)
    glyphs = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  if (glyphs) {
    SDL_LockSurface(glyphs);
    Composite(*glyphs, x, y, color, rgba, size);
    SDL_UnlockSurface(glyphs);
  }
  // Without a conversion both pointers name the same surface, which must be freed once.
  if (glyphs && glyphs != rendered) SDL_FreeSurface(glyphs);
  SDL_FreeSurface(rendered);
}

}  // namespace

PixelSize TextRaster::Render(const TextLayoutSettings& settings, std::string_view plain, const TextLayoutResult& layout,
                             Color color, Color outlineColor, std::vector<uint8_t>& rgba) {
  const PixelSize size{layout.width, layout.height};
  if (size.width <= 0 || size.height <= 0 || !settings.font) return {};
  // The buffer starts fully transparent, since Composite blends over whatever it already holds.
  rgba.assign(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4, 0);
  std::string run;
  // Outlines first, all of them, so a neighbouring piece's outline never covers a glyph.
  for (int pass = settings.outline > 0 ? 0 : 1; pass < 2; ++pass) {
    for (std::size_t l = 0; l < layout.lines.size(); ++l) {
      const TextLine& line = layout.lines[l];
      const int top = static_cast<int>(l) * layout.lineHeight;
      for (std::size_t p = line.firstPiece; p < line.firstPiece + line.pieceCount; ++p) {
        const TextPiece& piece = layout.pieces[p];
        run.assign(plain.data() + piece.begin, piece.end - piece.begin);
        Color ink = piece.colored ? piece.color : color;
        // A coloured piece keeps its own colour but still fades with the text: piece alpha 1 under
        // text alpha 0.5 draws at 0.5. The plain colour already carries that alpha.
        ink.a *= piece.colored ? color.a : 1.0f;
        if (pass == 0) {
          Color edge = outlineColor;
          edge.a *= color.a;
          // The outlined face is larger by the outline on each side, so it starts that much
          // further left and up than the fill: with outline 2 and piece.x 2, the edge goes to (0,
          // top) and the fill to (2, top + 2).
          DrawRun(settings.font->Face(piece.style, settings.pixelSize, settings.outline), run,
                  piece.x - settings.outline, top, edge, rgba, size);
        } else {
          DrawRun(settings.font->Face(piece.style, settings.pixelSize), run, piece.x, top + settings.outline, ink, rgba,
                  size);
        }
      }
    }
  }
  return size;
}

}  // namespace dw::ui
