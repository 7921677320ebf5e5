/*
 * Finds a sport's team list by index or by name, and cuts ";"-separated text into such a list.
 * Both lookups return pointers into the object itself, so a result is valid only while that object
 * lives.
 */
#include "TeamData.hpp"

#include <cctype>

namespace dw {

const std::vector<std::string>* TeamData::Sport(int sportIndex) const {
  switch (sportIndex) {
    case 0: return &handball;
    case 1: return &unihockey;
    case 2: return &basketball;
    case 3: return &volleyball;
    default: return nullptr;
  }
}

std::vector<std::string>* TeamData::SportNamed(const std::string& sport) {
  if (sport == "Handball") return &handball;
  if (sport == "Basketball") return &basketball;
  if (sport == "Volleyball") return &volleyball;
  if (sport == "Unihockey") return &unihockey;
  return nullptr;
}

void TeamData::Clear() {
  basketball.clear();
  volleyball.clear();
  unihockey.clear();
  handball.clear();
}

std::vector<std::string> TeamData::Split(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // After the last piece `start` becomes size + 1, which ends the loop. "A; B;;C" gives "A", "B"
  // and "C": the empty piece is skipped and the blank before B dropped.
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string piece = text.substr(start, end - start);
    if (!piece.empty()) {
      if (std::isspace(static_cast<unsigned char>(piece.front()))) piece.erase(0, 1);
      pieces.push_back(std::move(piece));
    }
    start = end + 1;
  }
  return pieces;
}

}  // namespace dw
