#include "PlayerDataKey.hpp"

#include <functional>

namespace dw {

PlayerDataKey::PlayerDataKey(std::string emailAddress, std::string pseudonym, int postalCode)
    : email(std::move(emailAddress)), name(std::move(pseudonym)), NPA(postalCode), time(TimeStamp(std::time(nullptr))) {}

std::string PlayerDataKey::ToString() const {
  return "Email : " + email + "| Name : " + name + "| NPA : " + std::to_string(NPA);
}

std::string PlayerDataKey::TimeStamp(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char buffer[32];
  // Date and time joined by "-", so a stamp is one word in the exported file.
  std::strftime(buffer, sizeof buffer, "%Y/%m/%d-%H:%M:%S", &local);
  return buffer;
}

std::size_t KeyEqual::operator()(const PlayerDataKey& key) const {
  return std::hash<std::string>()(key.name) ^ std::hash<std::string>()(key.email) ^ std::hash<int>()(key.NPA);
}

}  // namespace dw
