#pragma once
#include "platform/services/WebPageOpener.hpp"

namespace dw {

/// Hands web pages to the desktop's browser.
class SystemWebPageOpener final : public WebPageOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace dw
