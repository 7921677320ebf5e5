/*
 * Fills the level start screen and turns its buttons into mode switches, pop-ups and scene loads.
 * setName stores the level, InitStartLevelGui gathers what belongs to it, and OnEnable writes the
 * gathered values to the labels, so naming and preparing must come before the root is shown. Both
 * panels are filled together; the flag endless decides which one the strip slides to, the colours
 * and the scene that opens. unlockEndless is worked out while preparing and guards the switch.
 */
#include "StartlevelGuiManager.hpp"

#include "CollectibleIcons.hpp"
#include "MenuClock.hpp"
#include "PopUpSpawn.hpp"
#include "StartBackdrops.hpp"
#include "UiPlacement.hpp"
#include "menus/main/MenuGuiManager.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/SceneLoading.hpp"
#include "progress/PlayerData.hpp"
#include "widgets/GameServicesDisplay.hpp"
#include "widgets/MenuFocus.hpp"
#include "widgets/MenuSound.hpp"

namespace dw {

namespace {

constexpr float kLockedSwitchOpacity = 0.3f;
constexpr const char* kEndlessSuffix = "Endless";

void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// The child is looked up by name at each call; a missing parent or child leaves the screen as it
// is.
void SetChildActive(const Ref<GameObject>& parent, const char* child, bool active) {
  if (GameObject* p = parent.Get())
    if (Transform* c = p->transform().Find(child)) c->gameObject().SetActive(active);
}

void SetController(const Ref<Animator>& animator, const AnimatorControllerRef& controller) {
  if (Animator* a = animator.Get()) a->SetController(controller.Get());
}

// A pop-up is known by the name of its template's root, as the pop-up itself records it when it closes.
std::string PopUpName(const AssetRef<Prefab>& popUp) {
  // Without a loaded template the asset's file name takes its place, which matches the record only
  // if file and root share a name.
  if (const Prefab* prefab = popUp.Get()) return prefab->root().name;
  return std::string(AssetFileName(popUp.name()));
}

}  // namespace

void StartlevelGuiManager::DeclareMessages() {
  DefineMessage("EndlessButtonPress", &StartlevelGuiManager::EndlessButtonPress);
  DefineMessage("ShowInfoEndless", &StartlevelGuiManager::ShowInfoEndless);
  DefineMessage("InfoBack", &StartlevelGuiManager::InfoBack);
  DefineMessage("StartLevel", &StartlevelGuiManager::StartLevel);
  DefineMessage("QuitStartLevelView", &StartlevelGuiManager::QuitStartLevelView);
}

void StartlevelGuiManager::setName(const std::string& name) { levelName = name; }

// Runs when the screen is prepared and again when it is shown, so a score or collectible gained in
// between appears.
void StartlevelGuiManager::ReloadProgress() {
  if (const PlayerLevelData* record = PlayerData::GetPlayerLevelData(levelName)) levelData = *record;
  playerCollectableObjects = levelData.collectableObjects;
}

void StartlevelGuiManager::InitStartLevelGui() {
  ReloadProgress();
  collectableObjects.clear();
  if (const CollectibleLevelList* levels = collectibleLevelList.Get()) {
    // Records are keyed by the level name plus "Data": "LevelCity" is looked up as
    // "LevelCityData". The list was cleared above, so a failed lookup cannot leave the previous
    // level's collectibles on screen.
    if (const LevelData* level = levels->Find(levelName + "Data")) {
      collectableObjects = level->collectableObjects;
      if (GameServicesDisplay* display = gameServicesDisplay.Get()) display->SetLeaderbaordName(level->leaderboardName);
    } else {
      Log::Warning("start screen: no record named ", levelName, "Data; no collectibles shown");
    }
  }

  hasPassedFinishLineSixTime = 0;
  bool presented = false;
  if (const LevelStartDataList* starts = levelStartDataList.Get()) {
    // One pass does two jobs, finding this level's record and counting the finished levels, so it
    // must not stop at the match. Should two records share the name, the later one is presented.
    for (const LevelStartData& record : starts->levelStartDatas) {
      if (record.levelName == levelName) {
        PresentCharacter(record);
        presented = true;
      }
      if (const PlayerLevelData* progress = PlayerData::GetPlayerLevelData(record.levelName);
          progress && progress->hasPassedFinishLine)
        ++hasPassedFinishLineSixTime;
    }
  }
  if (!presented) Log::Warning("start screen: no start record for ", levelName);
  ShowBackdrops();

  // At least the required count: a player who finishes one level more must not lose endless mode again.
  if (hasPassedFinishLineSixTime >= RequiredFinishedCount()) {
    unlockEndless = true;
    // This branch is taken again at each preparation once enough levels are finished; the check
    // against past pop-ups keeps the announcement from repeating. An unset pop-up has an empty
    // name and is skipped first.
    if (!popUpEndlessUnLock.name().empty() && !PlayerData::CheckIfPopUpHasOccur(PopUpName(popUpEndlessUnLock))) {
      SpawnPopUp(popUpEndlessUnLock, transform());
      PlayMenuSound(selectSound, transform().position());
    }
  }
  // Comes after the count, so this setting opens the mode without announcing an unlock the player
  // has not earned.
  if (Endless) unlockEndless = true;

  if (ui::Text* label = EndlessButtonText.Get()) label->text = (endless ? NormalText : EndlessText).ToString();

  // The two rest positions mirror each other around 0, and the strip is expected to stand at one
  // of them here. In normal mode at x = 400 this gives min 400 and max -400; in endless mode the
  // strip stands at -400, and the swapped signs give the same pair.
  const float p = content ? GetUiLocalPosition(content->gameObject()).x : 0.0f;
  minContentPos = endless ? -p : p;
  maxContentPos = endless ? p : -p;
  ApplySwapColor();
}

int StartlevelGuiManager::RequiredFinishedCount() const {
  // The active levels count, one fewer until the event has ended.
  const LevelStartDataList* starts = levelStartDataList.Get();
  int required = 0;
  if (starts)
    for (const LevelStartData& record : starts->levelStartDatas) required += record.isActive ? 1 : 0;
  // With six active levels, five finished ones are enough before midnight of endDate, and all six
  // are needed from then on.
  if (MenuClock::Now() < endDate.Midnight()) required -= 1;
  return required;
}

// Gives both panels the same runner and keeps the translated name, which UpdateWordlLabel writes
// out once the screen is shown.
void StartlevelGuiManager::PresentCharacter(const LevelStartData& record) {
  SetController(characterAnimatorControllerNormal, record.characterAnimatorController);
  SetController(characterAnimatorControllerEndless, record.characterAnimatorController);
  displayLevelName = record.levelNameText;
  // A level without a bike keeps the bike animators' old controllers; hiding the "Bike" children
  // is what removes the bike from view.
  const bool bike = !record.bikeAnimatorController.empty();
  if (bike) {
    SetController(bikeAnimatorControllerNormal, record.bikeAnimatorController);
    SetController(bikeAnimatorControllerEndless, record.bikeAnimatorController);
  }
  SetChildActive(characterNormal, "Bike", bike);
  SetChildActive(characterEndless, "Bike", bike);
}

void StartlevelGuiManager::ShowBackdrops() {
  ui::Image* normal = worldBackGroundNormal.Get();
  ui::Image* endlessImage = worldBackGroundEndless.Get();
  // Must happen once, before the first replacement below: taken later, the sprites would be an
  // earlier level's pictures and would then serve as the fallback.
  if (!authoredBackdropsKept_) {
    authoredBackdropsKept_ = true;
    if (normal) authoredBackdropNormal_ = normal->sprite;
    if (endlessImage) authoredBackdropEndless_ = endlessImage->sprite;
  }
  const auto show = [&](ui::Image* image, bool endlessMode, const std::shared_ptr<const Sprite>& authored) {
    if (!image) return;
    std::shared_ptr<const Sprite> own = LoadStartBackdrop(levelName, endlessMode);
    if (!own)
      Log::Warning("start screen: no ", StartBackdropName(levelName, endlessMode), " picture; the shared one is shown");
    image->sprite = own ? std::move(own) : authored;
  };
  show(normal, false, authoredBackdropNormal_);
  show(endlessImage, true, authoredBackdropEndless_);
}

void StartlevelGuiManager::OnEnable() {
  // Noted before the early return, so StartLevel can compare frames even when no level is set.
  shownFrame_ = Time::FrameCount();
  if (levelName.empty()) return;
  ReloadProgress();
  UpdateScoreText(levelData.maxScoreNormal, scoreTextNormal.Get());
  UpdateScoreText(levelData.maxScoreEndless, scoreTextEndless.Get());
  UpdateCollectibles();
  UpdateWordlLabel();
  UpdateEndlessButton();
}

void StartlevelGuiManager::UpdateScoreText(int score, ui::Text* text) {
  if (text) text->text = bestScoreText.ToString() + " " + std::to_string(score);
}

void StartlevelGuiManager::UpdateCollectibles() {
  ShowCollectibles(collectiblesGUI.Get(), collectableObjects, playerCollectableObjects, collectibleDisabledColor);
}

void StartlevelGuiManager::UpdateWordlLabel() {
  const std::string name = displayLevelName.ToString();
  if (ui::Text* normal = worldLabelNormal.Get()) normal->text = name;
  if (ui::Text* endlessLabel = worldLabelEndless.Get()) endlessLabel->text = name;
}

// A locked switch is only faded, not disabled, because pressing it still has to bring up the
// locked pop-up.
void StartlevelGuiManager::UpdateEndlessButton() {
  if (ui::CanvasGroup* group = EndlessButtonCanvas.Get()) group->alpha = unlockEndless ? 1.0f : kLockedSwitchOpacity;
  SetActive(EndlessButtonLock.Get(), !unlockEndless);
}

// The label names the mode the switch leads to, not the one shown: endless mode offers NormalText.
void StartlevelGuiManager::ApplySwapColor() {
  const Color color = endless ? Color::White() : Color::Black();
  if (ui::Image* icon = quitIcon.Get()) icon->color = color;
  if (ui::Text* text = quitText.Get()) text->color = color;
  if (ui::Image* circle = quitCircle.Get()) circle->color = color;
  if (ui::Text* text = EndlessButtonText.Get()) text->color = color;
  if (ui::Image* circle = EndlessCircle.Get()) circle->color = color;
  if (ui::Text* label = EndlessButtonText.Get()) label->text = (endless ? NormalText : EndlessText).ToString();
}

void StartlevelGuiManager::EndlessButtonPress() {
  if (unlockEndless) {
    FlipEndlessNormal();
  } else if (!popUpEndlessLock.name().empty()) {
    SpawnPopUp(popUpEndlessLock, transform());
    PlayMenuSound(selectSound, transform().position());
  }
}

void StartlevelGuiManager::FlipEndlessNormal() {
  // Flipped first, since the colours, the slide's target and the sound below all read the new
  // mode.
  endless = !endless;
  // The switch's face shows the destination too, hence "Normal" is active while endless mode is
  // on.
  SetChildActive(EndlessButtonBody, "Normal", endless);
  SetChildActive(EndlessButtonBody, "Endless", !endless);
  ApplySwapColor();
  // Two slides at once would both write the strip's position each frame. Stopping the old one
  // leaves the strip where it is, and the new slide starts from there.
  if (slide_) StopRoutine(slide_);
  slide_ = StartRoutine(MoveContent());
  PlayMenuSound(endless ? swipSound1 : swipSound2, transform().position());
}

Routine StartlevelGuiManager::MoveContent() {
  if (!content) co_return;
  const Vector3 target(endless ? maxContentPos : minContentPos, 0.0f, 0.0f);
  const Vector3 start = GetUiLocalPosition(content->gameObject());
  float elapsed = 0.0f;
  while (elapsed <= duration) {
    // The weight is the curve's value at the elapsed share of the duration: 0.1 s of 0.4 s
    // evaluates it at 0.25. A duration of 0 goes straight to the curve's end and avoids a division
    // by zero.
    const float w = animationCurve.Evaluate(duration > 0.0f ? elapsed / duration : 1.0f);
    if (content) SetUiLocalPosition(content->gameObject(), LerpUnclamped(start, target, w));
    elapsed += Time::DeltaTime();
    co_await WaitFrameEnd{};
  }
}

void StartlevelGuiManager::ShowInfoEndless() {
  GameObject* info = InfoEndless.Get();
  SetActive(info, true);
  // Moves the focus into the panel, so keys or a pad act on it and not on the controls behind;
  // InfoBack returns it to the screen.
  if (info) FocusFirstControl(*info);
  PlayMenuSound(selectSound, transform().position());
}

void StartlevelGuiManager::InfoBack() {
  SetActive(InfoEndless.Get(), false);
  FocusFirstControl(gameObject());
  PlayMenuSound(backSound, transform().position());
}

// "LevelCity" opens as "LevelCity" in normal mode and as "LevelCityEndless" in endless mode.
std::string StartlevelGuiManager::SceneToStart() const { return endless ? levelName + kEndlessSuffix : levelName; }

void StartlevelGuiManager::StartLevel() {
  if (levelName.empty()) {
    Log::Warning("start screen: no level to start");
    return;
  }
  if (Time::FrameCount() == shownFrame_) return;
  PlayMenuSound(selectSound, transform().position());
  // The index -1 makes the loading screen find the scene by name.
  LoadThroughLoadingScene(SceneToStart(), -1);
}

void StartlevelGuiManager::QuitStartLevelView() {
  MenuGuiManager* menu = guiManager.Get();
  // The scene is searched only when no manager is assigned, and only while this component has an
  // owner that is in a scene.
  if (!menu && owner() && gameObject().scene()) menu = gameObject().scene()->FindObjectOfType<MenuGuiManager>(true);
  if (!menu) {
    Log::Warning("start screen: no menu manager to go back to the map");
    return;
  }
  menu->BackToMapView();
}

}  // namespace dw
