/*
 * Drives the map from one shared value, `currentIndex`: Start reads it from the preferences and
 * clamps it, and the arrows, a drag and the wheel change it through ProcessInput. Each change is
 * stored, relabels the arrows, starts a slide and moves the selection. PlaceContent jumps to a
 * level at once, while MoveContent travels there over several frames; both measure from the
 * container position that Start captures. Start works in a fixed order, with the event window near
 * the end because it may replace both the scroll limit and the index. Until Start has run,
 * `mapStarted_` keeps OnEnable and ProcessInput idle.
 */
#include "MapView.hpp"

#include <algorithm>

#include "DWMapButton.hpp"
#include "MapReach.hpp"
#include "MenuClock.hpp"
#include "PopUpSpawn.hpp"
#include "UiPlacement.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/SceneLoading.hpp"
#include "platform/input/Input.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventSystem.hpp"
#include "progress/PlayerData.hpp"
#include "widgets/MenuSound.hpp"
#include "widgets/PopUp.hpp"

namespace dw {

namespace {

// A reference that resolves to nothing is skipped, so the map still runs without its optional
// parts.
void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

// Deactivating and reactivating a button makes it refresh its objectives from the progress store.
void Refresh(const Ref<DWMapButton>& button) {
  if (DWMapButton* b = button.Get()) {
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
  }
}

// Answers the raw stored number, or 0 without a Preferences service; the caller has to clamp it
// before indexing with it.
int StoredMapIndex() {
  const Preferences* preferences = Services::Find<Preferences>();
  return preferences ? preferences->GetInt(MapView::kMapIndexKey, 0) : 0;
}

void StoreMapIndex(int index) {
  if (!Services::Find<Preferences>()) return;
  Services::Get<Preferences>().SetInt(MapView::kMapIndexKey, index);
  Services::Get<Preferences>().Save();
}

}  // namespace

void MapView::DeclareMessages() {
  DefineMessage("UpArrowPress", &MapView::UpArrowPress);
  DefineMessage("DownArrowPress", &MapView::DownArrowPress);
  DefineMessage("OnEventButtonPress", &MapView::OnEventButtonPress);
  DefineMessage("GoToLevelEventEndless", &MapView::GoToLevelEventEndless);
  DefineMessage("PlayerProfilButtonPress", &MapView::PlayerProfilButtonPress);
}

void MapView::Start() {
  // Captured before the first PlaceContent, because level offsets are added to it; taken later, it
  // would already contain one offset.
  if (content) startLocalPosition = GetUiLocalPosition(content->gameObject());
  SetActive(arrowUp, false);
  SetActive(arrowDown, false);
  levelList = levelMapDatas;
  mapStarted_ = true;
  const int levelCount = static_cast<int>(levelList.size());
  if (levelCount == 0) {
    Log::Warning("map: '", gameObject().name, "' lists no levels; nothing to show");
    return;
  }

  const int stored = StoredMapIndex();
  // The limit is still the authored one here, as the event window is applied further down. With
  // ten levels and a limit of 8, a stored 12 opens on 8.
  currentIndex = ClampMapIndex(stored, levelCount, NumberOfLevelLower1);
  if (currentIndex != stored)
    Log::Warning("map: the stored map index ", stored, " is out of reach; opening on level ", currentIndex);
  // Three finished levels give index 3, so the loop below unlocks places 0 to 3 and locks the
  // rest.
  maxIndex = HighestUnlockedIndex(PlayerData::GetLevelCompleteCount(), NumberOfLevelLower1, levelCount);

  for (LevelMapData& level : levelList) {
    // The picture's authored place is recorded before a slide can shift it; MoveContent uses it as
    // the end point.
    if (ui::RectTransform* background = level.background.Get())
      level.backgroundPosition = GetUiLocalPosition(background->gameObject());
    Refresh(level.mapButton);
    // LateUpdate tells this map's buttons from other controls by this back reference.
    if (DWMapButton* button = level.mapButton.Get()) button->mapView = Ref<MapView>(this);
  }
  for (int i = 0; i < levelCount; ++i) {
    DWMapButton* button = levelList[static_cast<std::size_t>(i)].mapButton.Get();
    if (!button) continue;
    if (i <= maxIndex)
      button->Unlock();
    else
      button->Lock();
  }
  PlaceContent(currentIndex);

  // `maxIndex` is a valid index because an empty list has already returned. The two fills add up
  // to one: 0.3 red leaves 0.7 grey.
  const float fill = levelList[static_cast<std::size_t>(maxIndex)].redLineFillRate;
  if (ui::Image* red = redLine.Get()) red->fillAmount = fill;
  if (ui::Image* gray = grayLine.Get()) gray->fillAmount = 1.0f - fill;

  DisplayArrow();
  SetActive(playerProfilButton, true);

  // Has to follow the loop that locks buttons, or that loop would undo it. The red line keeps
  // showing the real progress.
  if (unlockAll)
    for (LevelMapData& level : levelList)
      if (DWMapButton* button = level.mapButton.Get()) button->Unlock();

  // The selection comes last because the event window may still change `currentIndex`.
  ApplyEventWindow();
  SelectCurrentButton();
}

// Replaces the authored scroll limit with the one for today's phase, brings the index within it,
// and swaps the start prompt for the event button while the event runs.
void MapView::ApplyEventWindow() {
  const EventWindowPhase phase = PhaseOf(startDate, endDate, MenuClock::Now());
  NumberOfLevelLower1 = ReachableLimitFor(phase);
  const bool inside = phase == EventWindowPhase::Inside;
  if (inside) currentIndex = 0;  // the event opens on the first level without storing it
  // The new limit may be below a stored index that the authored one allowed: stay within what can be reached.
  const int reachable = ClampMapIndex(currentIndex, static_cast<int>(levelList.size()), NumberOfLevelLower1);
  // `inside` is tested separately because the index was just set to 0 and so equals `reachable`;
  // the comparison alone would miss that the container still stands at the stored level.
  if (inside || reachable != currentIndex) {
    currentIndex = reachable;
    PlaceContent(currentIndex);
    DisplayArrow();
  }
  SetActive(eventButton, inside);
  SetActive(startText, !inside);
}

void MapView::OnEnable() {
  // Without this guard, an activation before Start would select the button at index 0, whatever
  // level is stored.
  if (!mapStarted_) return;
  DisplayArrow();
  SelectCurrentButton();
}

void MapView::Update() {
  // Navigation submits the selection once the player has used the keys or a controller; before that, the
  // main action would do nothing, so the map presses its current button itself.
  ui::EventSystem* events = ui::EventSystem::current();
  if (events && events->navigating()) return;
  // While a pop-up is open the key belongs to it and must not also press the level behind it.
  if (!Input::GetButtonDown("MainAction") || PopUp::IsAnyOpen()) return;
  // A click or touch on the map is the map's own business (its buttons, a drag), never the main action.
  if (Input::GetMouseButtonDown(0) || Input::touchCount() > 0) return;
  if (DWMapButton* button = GetCurrentButton()) button->PressMapButton();
}

void MapView::LateUpdate() {
  // Only a selected button of this map other than the current one is corrected. An arrow, another
  // control or an empty selection is left alone.
  ui::EventSystem* events = ui::EventSystem::current();
  GameObject* selected = events ? events->selected() : nullptr;
  const DWMapButton* button = selected ? selected->GetComponent<DWMapButton>() : nullptr;
  // A view that was just shown gives the selection to its first control, which on the map is the first level.
  if (button && button->mapView == this && button != GetCurrentButton()) SelectCurrentButton();
}

bool MapView::HasLevel(int index) const { return index >= 0 && index < static_cast<int>(levelList.size()); }

void MapView::PlaceContent(int index) {
  if (!content || !HasLevel(index)) return;
  const float offset = levelList[static_cast<std::size_t>(index)].contentPosition;
  // Measured from the start position, not the present one, so repeated calls do not add up: a
  // start y of 100 and an offset of 250 always give 350.
  SetUiLocalPosition(content->gameObject(), startLocalPosition + Vector3(0.0f, offset, 0.0f));
}

void MapView::DisplayArrow() {
  // With one level or none there is nowhere to go, and both arrows stay hidden as Start left them.
  if (levelList.size() <= 1) return;
  SetActive(arrowUp, true);
  SetActive(arrowDown, true);
  if (currentIndex <= 0)
    SetActive(arrowUp, false);
  else if (ui::Text* up = textArrowUp.Get())
    up->text = levelList[static_cast<std::size_t>(currentIndex - 1)].displayText.ToString();
  // The limit hides the arrow even when a further level exists: with ten levels and a limit of 8,
  // it disappears at index 8.
  if (currentIndex >= NumberOfLevelLower1 || !HasLevel(currentIndex + 1))
    SetActive(arrowDown, false);
  else if (ui::Text* down = textArrowDown.Get())
    down->text = levelList[static_cast<std::size_t>(currentIndex + 1)].displayText.ToString();
}

void MapView::ProcessInput(int value) {
  if (!mapStarted_ || levelList.empty()) return;
  const int highest = std::min(NumberOfLevelLower1, static_cast<int>(levelList.size()) - 1);
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  const int next = std::clamp(currentIndex + value, 0, std::max(highest, 0));
  // At either end nothing is stored and a slide under way carries on.
  if (next == currentIndex) return;
  const int previous = currentIndex;
  // Set before the routine starts, because MoveContent reads its destination from `currentIndex`.
  currentIndex = next;
  StoreMapIndex(currentIndex);
  DisplayArrow();
  // Two slides would both write the container's position, so the old one is stopped first. The new
  // one sets out from wherever the container stands, which avoids a jump on quick presses.
  if (slide_) StopRoutine(slide_);
  slide_ = StartRoutine(MoveContent(previous));
  SelectCurrentButton();
}

void MapView::UpArrowPress() {
  ProcessInput(-1);
  PlayMenuSound(swishSound1, transform().position());
}

void MapView::DownArrowPress() {
  ProcessInput(+1);
  PlayMenuSound(swishSound2, transform().position());
}

Routine MapView::MoveContent(int prevIndex) {
  const int index = currentIndex;
  if (!HasLevel(index)) co_return;
  // This reference is held across frames, so `levelList` must not be resized or reassigned while a
  // slide runs.
  LevelMapData& level = levelList[static_cast<std::size_t>(index)];
  Refresh(level.mapButton);
  const Vector3 target = Vector3(0.0f, level.contentPosition, 0.0f) + startLocalPosition;
  const Vector3 start = content ? GetUiLocalPosition(content->gameObject()) : Vector3();
  // Going from level 2 to 3 with a distance of 10 gives -1, so the picture starts 10 units below
  // its resting place; going back up, it starts 10 above.
  const float side = prevIndex < index ? -1.0f : 1.0f;  // moving down the list, the background comes from below
  const Vector3 backgroundStart = level.backgroundPosition + Vector3(0.0f, backgroundParallaxDistance * side, 0.0f);
  // A background without a CanvasGroup slides without fading.
  ui::CanvasGroup* fade = level.background ? level.background->GetComponent<ui::CanvasGroup>() : nullptr;
  float elapsed = 0.0f;
  while (elapsed <= duration) {
    // A duration of 0 evaluates the curve at its end instead of dividing by zero.
    const float w = animationCurve.Evaluate(duration > 0.0f ? elapsed / duration : 1.0f);
    // Unclamped, so a curve that rises above 1 can overshoot: a weight of 1.1 goes a tenth of the
    // way past the target.
    if (content) SetUiLocalPosition(content->gameObject(), LerpUnclamped(start, target, w));
    if (ui::RectTransform* background = level.background.Get())
      SetUiLocalPosition(background->gameObject(), LerpUnclamped(backgroundStart, level.backgroundPosition, w));
    // Full opacity after a quarter of the slide.
    if (fade) fade->alpha = std::min(1.0f, duration > 0.0f ? elapsed * 4.0f / duration : 1.0f);
    elapsed += Time::DeltaTime();
    co_await WaitFrameEnd{};
  }
}

void MapView::OnEventButtonPress() {
  // The callback holds a Ref instead of a bare pointer, so confirming after the map is gone does
  // nothing.
  SpawnPopUp(popUpEvent, transform(), [self = Ref<MapView>(this)] {
    if (MapView* map = self.Get()) map->GoToLevelEventEndless();
  });
}

void MapView::GoToLevelEventEndless() {
  if (eventLevel.empty()) {
    Log::Warning("map: no event level is set on '", gameObject().name, "'");
    return;
  }
  LoadThroughLoadingScene(eventLevel, eventIndexLevel);
}

void MapView::PlayerProfilButtonPress() {
  if (MenuGuiManager* menu = gameObject().scene()->FindObjectOfType<MenuGuiManager>(true))
    menu->PlayerProfilButtonPress();
  else
    Log::Warning("map: no menu manager to open the player's profile");
}

DWMapButton* MapView::GetCurrentButton() const {
  // Reads the authored list, not its copy, so it can answer before Start; both lists refer to the
  // same buttons.
  if (currentIndex < 0 || currentIndex >= static_cast<int>(levelMapDatas.size())) return nullptr;
  return levelMapDatas[static_cast<std::size_t>(currentIndex)].mapButton.Get();
}

void MapView::SelectCurrentButton() {
  ui::EventSystem* events = ui::EventSystem::current();
  DWMapButton* button = GetCurrentButton();
  // A hidden map must not take the selection, and a call arriving in the middle of a selection
  // change is dropped instead of nesting another one.
  if (!events || !button || !enabledInTree() || events->alreadySelecting()) return;
  events->SetSelected(&button->gameObject());
}

// Nothing follows the pointer during the drag; the view moves by one level when it ends.
void MapView::OnDrag(ui::PointerInfo& /*data*/) {}

void MapView::OnEndDrag(ui::PointerInfo& data) {
  if (data.delta.y > 0.0f)
    DownArrowPress();
  else
    UpArrowPress();
}

void MapView::OnScroll(ui::PointerInfo& data) {
  // A purely sideways scroll has a y of 0 and does nothing, unlike a drag, where 0 counts as up.
  if (data.scrollDelta.y > 0.0f)
    UpArrowPress();
  else if (data.scrollDelta.y < 0.0f)
    DownArrowPress();
}

}  // namespace dw
