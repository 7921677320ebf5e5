#pragma once
#include <optional>
#include <string_view>

namespace dw {

/// The width and height an SVG document declares, in pixels.
struct SvgSize {
  double width = 0.0;
  double height = 0.0;
};

/// Reads the size off the document's root `<svg>` tag alone, without parsing the rest: plain pixel numbers in
/// `width` and `height`, or, when neither is given, the view box's. Anything less plain (units, percentages,
/// entities, a doctype with its own definitions, a root that is not `svg`) gives nothing, and the caller asks
/// the full parser.
std::optional<SvgSize> ReadPlainSvgSize(std::string_view document);

}  // namespace dw
