/*
 * Shows one level's progress and lock state on the map and turns a press into a request to the
 * menu manager. Enabling the button refreshes its objective marks, while the lock look changes
 * only through Unlock and Lock. Presses and moves both depend on the map reference: without it
 * they do nothing.
 */
#include "DWMapButton.hpp"

#include "MapView.hpp"
#include "menus/main/ButtonBuzzerPress.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "platform/engine/Log.hpp"
#include "progress/PlayerData.hpp"

namespace dw {

namespace {

constexpr float kLockedOpacity = 0.8f;

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void DWMapButton::DeclareMessages() { DefineMessage("PressMapButton", &DWMapButton::PressMapButton); }

void DWMapButton::OnEnable() { UpdateObjectifs(); }

void DWMapButton::UpdateObjectifs() {
  // With no record for the level, the button keeps the progress it already holds and colours the
  // marks from that.
  if (const PlayerLevelData* record = PlayerData::GetPlayerLevelData(LevelName)) playerlevelData = *record;
  ObjectifHasBeenCompleted(objectif1.Get(), playerlevelData.hasPassedFinishLine);
  ObjectifHasBeenCompleted(objectif2.Get(), playerlevelData.hasPickUpAllCollectible);
  ObjectifHasBeenCompleted(objectif3.Get(), playerlevelData.hasBeatedTragetScore);
  ObjectifHasBeenCompleted(objectif4.Get(), playerlevelData.hasUnlockAchivement);
}

void DWMapButton::ObjectifHasBeenCompleted(ui::Image* image, bool done) {
  if (!image) return;
  image->color = done ? Color::Black() : disaleColor;
  // Not by its shade alone: a met objective also carries a tick.
  if (Transform* tick = image->transform().Find("MetTick")) tick->gameObject().SetActive(done);
}

void DWMapButton::PressMapButton() {
  // A button starts out locked, so presses are ignored until Unlock has been called.
  if (!unlocked_) return;
  const MapView* map = mapView.Get();
  // The map's current button is compared by identity, so pressing a neighbouring level's button
  // opens nothing.
  if (!map || map->GetCurrentButton() != this) return;
  MenuGuiManager* menu = menuGuiManager.Get();
  // The scene is searched only when no manager was assigned. Owner and scene are checked first, as
  // the search goes through both.
  if (!menu && owner() && gameObject().scene()) menu = gameObject().scene()->FindObjectOfType<MenuGuiManager>(true);
  if (!menu) {
    Log::Warning("map: no menu manager to open the start screen of ", LevelName);
    return;
  }
  menu->MapButtonPress(LevelName);
}

void DWMapButton::Unlock() { ApplyLock(true); }

void DWMapButton::Lock() { ApplyLock(false); }

void DWMapButton::ApplyLock(bool unlocked) {
  unlocked_ = unlocked;
  SetActive(Character, unlocked);
  SetActive(LockScreen, !unlocked);
  SetActive(Base, unlocked);
  if (Behaviour* banner = bandeauFauxFix.Get()) banner->SetEnabled(unlocked);
  // The click reaches the button through its relay: an inactive relay ignores clicks and the buzzer alike.
  if (ButtonBuzzerPress* relay = GetComponent<ButtonBuzzerPress>()) relay->active = unlocked;
  if (ui::CanvasGroup* group = canvas.Get()) group->alpha = unlocked ? 1.0f : kLockedOpacity;
  if (ui::Image* background = Background.Get()) background->color = unlocked ? Color::White() : Color::Black();
  if (ui::Text* title = Title.Get()) title->color = unlocked ? Color::Red() : Color::Black();
}

// Sideways moves are ignored here; only Up and Down are passed to the map.
void DWMapButton::OnMove(ui::MoveInfo& data) {
  MapView* map = mapView.Get();
  if (!map) return;
  if (data.direction == ui::MoveDirection::Up)
    map->UpArrowPress();
  else if (data.direction == ui::MoveDirection::Down)
    map->DownArrowPress();
}

}  // namespace dw
