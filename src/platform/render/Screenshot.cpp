/*
 * Checks that the buffer holds a whole frame, wraps it in an SDL surface and saves that as a PNG.
 */
#include "platform/render/Screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/Log.hpp"

namespace dw {

bool SavePng(const std::string& path, const std::vector<uint8_t>& rgba, PixelSize size) {
  // Widened before multiplying so that a large frame cannot overflow int.
  if (size.width <= 0 || size.height <= 0 ||
      rgba.size() < static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4) {
    Log::Error("render: no frame to write to '", path, "'");
    return false;
  }
  // The surface borrows the pixels without copying, so rgba must outlive it and freeing it leaves
  // them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), size.width, size.height,
                                                            32, size.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::Error("render: cannot write the screenshot '", path, "': ", SDL_GetError());
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

}  // namespace dw
