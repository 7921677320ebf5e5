/*
 * Puts the renderer interface on SDL2. ForWindow and ForSurface make the SDL renderer and pass it
 * to the private constructor, which settles the pixel format for its textures. Incoming RGBA
 * pixels go through Upload, which converts them into one reused buffer and copies that into the
 * SDL texture. Textures live in a slot table, so updates, draws and destroys with an empty or
 * stale id do nothing. The software flag chooses the format, whether new textures need clearing
 * and whether destinations are rounded to whole pixels.
 */
#include "platform/render/sdl/SdlRenderer.hpp"

#include <SDL.h>

#include <cmath>

#include "platform/engine/Log.hpp"

namespace dw {
namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

// The format textures are kept in: the renderer's own, so copies need no conversion (the software
// renderer's fast blended blit needs source and target in the same 32-bit format).
uint32_t PreferredFormat(SDL_Renderer* renderer, bool software) {
  if (software) return SDL_PIXELFORMAT_ARGB8888;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    // The first of the two formats in the driver's own order wins. Both take four bytes a pixel,
    // which Upload's row size of width * 4 depends on.
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
      const Uint32 f = info.texture_formats[i];
      if (f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_ABGR8888) return f;
    }
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

// One axis of a destination on whole pixels, from its start rounded to where its end rounds to, so that copies
// placed edge to edge meet exactly. A copy within half a pixel of unscaled stays unscaled (a scaled blit costs
// several times more) unless that would end it a pixel short of its rounded end and open a seam.
void SnapAxis(float& start, float& size, int sourceSize) {
  // With a 20 pixel source, start 10 and size 20.3 end at 30, so the copy stays 20 wide. Start
  // 10.4 and size 20.3 run from 10 to 31; 20 would stop at 30, so the size becomes 21. Start 10.6
  // and size 19.6 run from 11 to 30, yet 20 is kept, overlapping the neighbour by one pixel.
  const float from = std::floor(start + 0.5f);
  const float to = std::floor(start + size + 0.5f);
  const float unscaled = static_cast<float>(sourceSize);
  const bool nearlyUnscaled = std::fabs(size - unscaled) < 0.5f;
  size = nearlyUnscaled && from + unscaled >= to ? unscaled : to - from;
  start = from;
}

SDL_FRect SnapToPixels(SDL_FRect dst, const SDL_Rect& source) {
  SnapAxis(dst.x, dst.w, source.w);
  SnapAxis(dst.y, dst.h, source.h);
  return dst;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool vsync) {
  if (!window) return nullptr;
  Uint32 flags = SDL_RENDERER_ACCELERATED;
  if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  bool software = false;
  if (!renderer) {
    Log::Warning("render: no accelerated renderer (", SDL_GetError(), "), drawing with the software renderer");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    software = true;
  }
  if (!renderer) {
    Log::Error("render: cannot draw in the window: ", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    // The driver's own report counts too, since the flag must describe the renderer in use and not
    // the one asked for.
    software = software || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    Log::Info("render: ", info.name, (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : "");
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, software));
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForSurface(PixelSize size) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error("render: cannot make a ", size.width, "x", size.height, " surface: ", SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error("render: cannot make the software renderer: ", SDL_GetError());
    // SDL's software renderer does not own the surface it draws on, so the surface must be freed
    // here when no object takes it over.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, true));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool software)
    : renderer_(renderer), surface_(surface), textureFormat_(PreferredFormat(renderer, software)), software_(software) {
  // This blend mode applies to FillRect only; textures carry their own, set in CreateTexture.
  // Without it a translucent fill would overwrite what lies beneath.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  // Textures go first because SDL_DestroyRenderer frees those still left, which would leave the
  // table with dangling pointers. The surface goes last, as the renderer draws on it.
  textures_.ForEach([](Texture& t) { SDL_DestroyTexture(t.texture); });
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

PixelSize SdlRenderer::OutputSize() const {
  PixelSize size;
  if (SDL_GetRendererOutputSize(renderer_, &size.width, &size.height) != 0) return {};
  return size;
}

// Fills `rows` full-width rows starting at firstRow. `rgba` points at the first row of the band,
// not of the whole texture, and `pitch` is the byte distance between its rows; the converted rows
// are packed without gaps.
bool SdlRenderer::Upload(SDL_Texture* texture, int width, int firstRow, int rows, const uint8_t* rgba, int pitch) {
  const int targetPitch = width * 4;
  conversion_.resize(static_cast<std::size_t>(targetPitch) * static_cast<std::size_t>(rows));
  const SDL_Rect part{0, firstRow, width, rows};
  if (SDL_ConvertPixels(width, rows, SDL_PIXELFORMAT_RGBA32, rgba, pitch, textureFormat_, conversion_.data(),
                        targetPitch) != 0 ||
      SDL_UpdateTexture(texture, &part, conversion_.data(), targetPitch) != 0) {
    Log::Error("render: cannot fill ", rows, " rows of a ", width, " pixels wide texture: ", SDL_GetError());
    return false;
  }
  return true;
}

TextureId SdlRenderer::CreateTexture(int width, int height, const uint8_t* rgba, int pitch) {
  if (width <= 0 || height <= 0) return {};
  SDL_Texture* texture = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    Log::Error("render: cannot make a ", width, "x", height, " texture: ", SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (!rgba) {
    // Transparent until its pixels come: the software renderer's textures start cleared, others are cleared here.
    std::vector<uint8_t> clear;
    if (!software_) clear.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    // The caller's pitch is not used without pixels: TextureCache::Prepare passes 0 there.
    if (!software_ && !Upload(texture, width, 0, height, clear.data(), width * 4)) {
      SDL_DestroyTexture(texture);
      return {};
    }
    return textures_.Add(Texture{texture}, {width, height});
  }
  if (!Upload(texture, width, 0, height, rgba, pitch)) {
    SDL_DestroyTexture(texture);
    return {};
  }
  // The texture enters the table only once it is filled, so a failed upload leaves no id behind.
  return textures_.Add(Texture{texture}, {width, height});
}

void SdlRenderer::UpdateTexture(TextureId id, const uint8_t* rgba, int pitch) {
  auto* slot = textures_.Find(id);
  if (!slot || !rgba) return;
  Upload(slot->payload.texture, slot->size.width, 0, slot->size.height, rgba, pitch);
}

void SdlRenderer::UpdateTextureRows(TextureId id, int firstRow, int rows, const uint8_t* rgba, int pitch) {
  auto* slot = textures_.Find(id);
  // A band that does not fit is dropped whole, not clipped: in a texture 100 rows high, 4 rows
  // from row 96 are taken and 5 are refused.
  if (!slot || !rgba || firstRow < 0 || rows <= 0 || firstRow + rows > slot->size.height) return;
  Upload(slot->payload.texture, slot->size.width, firstRow, rows, rgba, pitch);
}

void SdlRenderer::DestroyTexture(TextureId id) {
  // The SDL texture must go before Remove, which resets the payload and with it the pointer. An
  // empty id, such as TextureCache keeps for a picture that could not be made, passes through both
  // calls without effect.
  if (auto* slot = textures_.Find(id)) SDL_DestroyTexture(slot->payload.texture);
  textures_.Remove(id);
}

PixelSize SdlRenderer::TextureSize(TextureId id) const {
  const auto* slot = textures_.Find(id);
  return slot ? slot->size : PixelSize{};
}

void SdlRenderer::Clear(Color color) {
  // The clip is lifted for good, so later drawing covers the whole output until SetClipRect is
  // called again. The colour's alpha is ignored; the background is opaque.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::Draw(const TextureDraw& draw) {
  auto* slot = textures_.Find(draw.texture);
  if (!slot) return;
  Texture& t = slot->payload;
  const uint8_t r = ToByte(draw.tint.r), g = ToByte(draw.tint.g), b = ToByte(draw.tint.b), a = ToByte(draw.tint.a);
  if (a == 0) return;
  // SDL keeps the modulation with the texture between draws. The slot's copy starts at 255 like
  // SDL's own, and must change together with it or a later draw would keep the wrong tint.
  if (r != t.r || g != t.g || b != t.b) {
    SDL_SetTextureColorMod(t.texture, r, g, b);
    t.r = r, t.g = g, t.b = b;
  }
  if (a != t.a) {
    SDL_SetTextureAlphaMod(t.texture, a);
    t.a = a;
  }
  const SDL_Rect full{0, 0, slot->size.width, slot->size.height};
  // A source without a positive width and height stands for the whole texture.
  const SDL_Rect source = draw.source.w > 0 && draw.source.h > 0
                              ? SDL_Rect{draw.source.x, draw.source.y, draw.source.w, draw.source.h}
                              : full;
  SDL_FRect dst{draw.destination.x, draw.destination.y, draw.destination.w, draw.destination.h};
  if (software_) {
    // The software renderer truncates to whole pixels; round the edges instead, so that pictures placed edge to
    // edge (tiles, the two copies of a background layer) meet without a seam whatever their sizes round to.
    dst = SnapToPixels(dst, source);
  }
  if (draw.angle == 0.0f && draw.flip == Flip::None) {
    SDL_RenderCopyF(renderer_, t.texture, &source, &dst);
    return;
  }
  // The pivot is a fraction of the destination, and SDL wants it in pixels from the top left
  // corner. It is taken after the rounding above so that it fits the final size: 0.5 of a width of
  // 21 is 10.5.
  const SDL_FPoint center{draw.pivot.x * dst.w, draw.pivot.y * dst.h};
  // Bit 1 mirrors left to right and bit 2 top to bottom; 3 does both.
  const int flip = (static_cast<int>(draw.flip) & 1 ? SDL_FLIP_HORIZONTAL : 0) |
                   (static_cast<int>(draw.flip) & 2 ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, t.texture, &source, &dst, draw.angle, &center, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::FillRect(const RectFloat& rect, Color color) {
  const uint8_t a = ToByte(color.a);
  if (a == 0) return;
  // The draw colour is shared with Clear, so each sets it afresh before use.
  SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), a);
  const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::SetClipRect(const RectInt* clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
  SDL_RenderSetClipRect(renderer_, &r);
}

// Gives tightly packed R, G, B, A bytes. Call it before Present, after which SDL no longer
// guarantees the frame's contents. `size` is set even when reading fails.
bool SdlRenderer::ReadPixels(std::vector<uint8_t>& rgba, PixelSize& size) {
  size = OutputSize();
  if (size.width <= 0 || size.height <= 0) return false;
  rgba.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), size.width * 4) != 0) {
    Log::Error("render: cannot read the frame back: ", SDL_GetError());
    return false;
  }
  return true;
}

void SdlRenderer::Present() { SDL_RenderPresent(renderer_); }

}  // namespace dw
