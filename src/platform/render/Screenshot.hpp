#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Renderer.hpp"

namespace dw {

/// Writes straight RGBA pixels as a PNG file; false (and one log line) when it cannot.
bool SavePng(const std::string& path, const std::vector<uint8_t>& rgba, PixelSize size);

}  // namespace dw
