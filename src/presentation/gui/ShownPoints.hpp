#pragma once
#include <cstdint>
#include <string>

namespace dw {

/// Points as the screens show them: rounded to the nearest whole number, halves to the even neighbour
/// (12.5 shows 12, 13.5 shows 14), whatever rounding mode the program runs in. NaN shows 0; values beyond
/// 64 bits are held at the limit.
[[nodiscard]] std::int64_t ShownPoints(float points);
/// The shown points as a plain decimal number.
[[nodiscard]] std::string ShownPointsText(float points);

}  // namespace dw
