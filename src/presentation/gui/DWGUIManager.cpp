// The in-run HUD of DWGUIManager: points, countdown, letters, the collectible badge and the views a run starts
// with.
#include "DWGUIManager.hpp"

#include "GuiViews.hpp"
#include "core/DWLevelManager.hpp"
#include "core/GameEvents.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/framework/ManagerInstance.hpp"
#include "widgets/MenuFocus.hpp"

namespace dw {

namespace {

constexpr const char* kGain = "Gain";

/// The images of the letter slots: those below the container, in hierarchy order (the container's own
/// background, if it has one, is not a slot).
std::vector<ui::Image*> LetterImages(const GameObject& container) {
  std::vector<ui::Image*> images;
  for (Transform* slot : container.transform().children())
    for (ui::Image* image : slot->gameObject().GetComponentsInChildren<ui::Image>(true)) images.push_back(image);
  return images;
}

}  // namespace

DWGUIManager* DWGUIManager::Instance() { return SlotInstance<GUIManager, DWGUIManager>(); }

void DWGUIManager::Initialize() {
  // Nothing raises "GameStart" in a level, so the run's Escape is set here, once the level begins.
  OnGameStart();
  RefreshPoints();
  LetterSetup();
  InitView();
  InitCollectibles();
}

void DWGUIManager::InitView() {
  Show(gameView, true);
  Show(pauseScreen, false);
  Show(winScreen, false);
  Show(gameOverNormalView, false);
  Show(gameOverEndlessView, false);
  Show(achivementScreen, false);
  Show(winStandAlone, false);
  Show(registerStandAlone, false);
  Show(leaderboardStandAlone, false);
  if (ui::Graphic* cover = fader.Get()) cover->gameObject().SetActive(false);
}

void DWGUIManager::OnGameStart() {
  SetBackButton("SetGameManagerPause", [this] { SetGameManagerPause(); });
}

void DWGUIManager::SetPause(bool paused) {
  GUIManager::SetPause(paused);
  if (paused) {
    // Return presses the pause screen's first button without a first arrow press, as on the end screens.
    if (GameObject* screen = pauseScreen.Get()) FocusFirstControl(*screen);
    // One Escape, one step back: from the pause screen that is the run; its Menu button leaves it.
    SetBackButton("ResumeFromPause", [this] { ResumeFromPause(); });
  } else {
    SetBackButton("SetGameManagerPause", [this] { SetGameManagerPause(); });
  }
}

void DWGUIManager::SetCountdownText(std::string_view text) {
  GUIManager::SetCountdownText(text);
  if (ui::Text* label = countdownText.Get()) label->text.assign(text);
}

void DWGUIManager::RefreshPoints() {
  ui::Text* counter = scoreGameView.Get();
  if (!counter) return;
  const float points = GameManager::Instance().Points();
  counter->text = ShownPointsText(points);
  if (points != previousPoint) {
    if (Animator* pulse = scoreAnimator.Get()) pulse->SetTrigger(kGain);
    previousPoint = points;
  }
}

void DWGUIManager::OnGameEvent(const GameEvent& gameEvent) {
  GUIManager::OnGameEvent(gameEvent);
  if (gameEvent.EventName != events::kCollectableObjectPickup) return;
  if (Animator* badge = collectibleAnimator.Get()) {
    badge->gameObject().SetActive(true);
    badge->SetTrigger(kGain);
  }
}

GameObject* DWGUIManager::ScoreGameView() const {
  ui::Text* counter = scoreGameView.Get();
  return counter ? &counter->gameObject() : nullptr;
}

GameObject* DWGUIManager::CollectibleImage() const {
  ui::Image* image = collectibleImage.Get();
  return image ? &image->gameObject() : nullptr;
}

void DWGUIManager::LetterSetup() {
  if (DWLevelManager* level = DWLevelManager::Instance()) levelLetter = level->LevelLetter;
  GameObject* container = lettersContainer.Get();
  if (!container) return;
  const std::vector<ui::Image*> images = LetterImages(*container);
  for (ui::Image* image : images) image->color.a = 0.0f;
  if (!levelLetter) return;
  const std::vector<SpriteRef>& letters = levelLetter->letterList;
  if (letters.size() > images.size())
    Log::Error(name(), ": the level has ", letters.size(), " letters but the HUD row only ", images.size(),
               " slots; the last letters are not shown");
  for (std::size_t j = 0; j < letters.size() && j < images.size(); ++j) {
    images[j]->sprite = letters[j].Get();
    images[j]->color = Color{1.0f, 1.0f, 1.0f, 0.2f};
  }
}

void DWGUIManager::ActiveLetter(int index) {
  GameObject* container = lettersContainer.Get();
  if (!container || index < 0) return;
  const std::vector<ui::Image*> images = LetterImages(*container);
  if (static_cast<std::size_t>(index) >= images.size()) return;
  images[static_cast<std::size_t>(index)]->color = Color::White();
}

Transform* DWGUIManager::GetNextLetterTransform() const {
  GameObject* container = lettersContainer.Get();
  DWLevelManager* level = DWLevelManager::Instance();
  if (!container || !level) return nullptr;
  const int index = level->GetCurrentLetterIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= container->transform().childCount()) return nullptr;
  return container->transform().GetChild(static_cast<std::size_t>(index));
}

}  // namespace dw
