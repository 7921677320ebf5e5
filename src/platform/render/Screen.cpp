/*
 * Holds one process-wide size; an update with a zero or negative side is ignored, keeping the
 * last.
 */
#include "platform/render/Screen.hpp"

namespace dw {
namespace {
PixelSize gSize{1280, 720};
}

int Screen::width() { return gSize.width; }
int Screen::height() { return gSize.height; }
PixelSize Screen::size() { return gSize; }
void Screen::SetSize(PixelSize size) {
  if (size.width > 0 && size.height > 0) gSize = size;
}

}  // namespace dw
