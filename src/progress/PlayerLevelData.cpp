/*
 * Builds the text form of a level's record by appending its values to one string in a fixed order;
 * the lines carry no field names, so position alone tells them apart.
 */
#include "PlayerLevelData.hpp"

namespace dw {

namespace {
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

std::string PlayerLevelData::ToString() const {
  std::string out;
  out.append(levelName).append("\n");
  out.append(std::to_string(maxScoreNormal)).append("\n");
  out.append(std::to_string(maxScoreEndless)).append("\n");
  out.append(BoolText(hasPassedFinishLine)).append("\n");
  out.append(BoolText(hasPickUpAllCollectible)).append("\n");
  out.append(BoolText(hasBeatedTragetScore)).append("\n");
  out.append(BoolText(hasUnlockAchivement)).append("\n");
  // Collected names follow seven fixed lines, so their number may vary.
  for (const std::string& name : collectableObjects) out.append(name).append("\n");
  return out;
}

}  // namespace dw
