#include "SystemWebPageOpener.hpp"

#include <SDL.h>

#include "platform/engine/Log.hpp"

namespace dw {

bool SystemWebPageOpener::Open(const std::string& url) {
  // Only web addresses: a page address from the settings must not start a program or open a local file.
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
    Log::Error("share: '", url, "' is not a web address; nothing is opened");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("share: the browser could not be opened: ", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace dw
