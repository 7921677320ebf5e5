#pragma once
#include <string>

#include "platform/engine/Services.hpp"

namespace dw {

/// Opens a web page outside the game: the system's browser on the desktop, a new tab in the browser build. A
/// opener provides itself as a service while it lives.
class WebPageOpener {
  // First, so it is provided for the whole life of the opener.
  ProvidedService<WebPageOpener> provided_{*this};

 public:
  virtual ~WebPageOpener() = default;
  /// False (after a log line) when the page could not be handed over.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace dw
