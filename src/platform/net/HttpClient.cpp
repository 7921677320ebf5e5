/*
 * Finds a header with a linear scan, comparing lengths first and then lower-cased bytes, cast to
 * unsigned char because std::tolower is undefined for other negative values.
 */
#include "HttpClient.hpp"

#include <cctype>

namespace dw {

std::string HttpResponse::Header(std::string_view name) const {
  auto same = [&](const std::string& other) {
    if (other.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(other[i])) != std::tolower(static_cast<unsigned char>(name[i])))
        return false;
    return true;
  };
  for (const auto& [key, value] : headers)
    if (same(key)) return value;
  return {};
}

}  // namespace dw
