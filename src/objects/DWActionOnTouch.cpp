/*
 * Filters trigger contacts down to one OnTouch per character between two enables, with
 * touchedCharacters as the memory; derived objects supply the effect.
 */
#include "DWActionOnTouch.hpp"

#include "core/LevelGUI.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

namespace {
constexpr std::size_t kUsualTouchers = 4;
}

void DWActionOnTouch::OnEnable() {
  touchedCharacters.clear();
  touchedCharacters.reserve(kUsualTouchers);
}

void DWActionOnTouch::OnTriggerBegin(Collider2D& other) { TriggerEnter(other.gameObject()); }

PlayableCharacter* DWActionOnTouch::GetCharacter(GameObject& collidingObject) const {
  return collidingObject.GetComponent<PlayableCharacter>();
}

bool DWActionOnTouch::Touched(const PlayableCharacter& player) const {
  for (const auto& touched : touchedCharacters)
    if (touched.Get() == &player) return true;
  return false;
}

void DWActionOnTouch::TriggerEnter(GameObject& collidingObject) {
  PlayableCharacter* player = GetCharacter(collidingObject);
  if (!player || Touched(*player)) return;
  const Ref<PlayableCharacter> held(*player);
  // The message is set before OnTouch, so an end caused by the touch already finds it in place.
  if (endScreenData && player->gameObject().HasTag("Player"))
    if (LevelGUI* gui = LevelGUI::FindInstance()) gui->SetEndScreen(endScreenData);
  OnTouch(*player);
  // Recorded through the reference taken before OnTouch, not through the raw pointer, which the
  // effect may have invalidated.
  touchedCharacters.push_back(held);
}

}  // namespace dw
