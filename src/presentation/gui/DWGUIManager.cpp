#include "DWGUIManager.hpp"

#include "core/DWLevelManager.hpp"
#include "core/DWSoundManager.hpp"
#include "core/GameEvents.hpp"
#include "menus/main/MenuFocus.hpp"
#include "menus/map/GameServicesDisplay.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/framework/InputManager.hpp"
#include "platform/framework/LevelManager.hpp"
#include "platform/framework/ManagerInstance.hpp"
#include "platform/framework/SceneLoading.hpp"
#include "platform/input/Input.hpp"
#include "presentation/popups/PopUp.hpp"
#include "progress/PlayerData.hpp"

namespace dw {

namespace {

constexpr const char* kGain = "Gain";

void Show(const Ref<GameObject>& view, bool shown) {
  if (GameObject* object = view.Get()) object->SetActive(shown);
}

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

void DWGUIManager::DeclareMessages() {
  DefineMessage("BackToMenu", &DWGUIManager::BackToMenu);
  DefineMessage("BackToWinScreen", &DWGUIManager::BackToWinScreen);
  DefineMessage("SetGameManagerPause", &DWGUIManager::SetGameManagerPause);
  DefineMessage("ResumeFromPause", &DWGUIManager::ResumeFromPause);
  DefineMessage("Quit", &DWGUIManager::Quit);
  DefineMessage("playEndScreenSound", &DWGUIManager::playEndScreenSound);
  // The on-screen jump button of touch screens.
  DefineMessage("MainActionButtonDown", [this] { SendMessageToInput("MainActionButtonDown"); });
  DefineMessage("MainActionButtonUp", [this] { SendMessageToInput("MainActionButtonUp"); });
}

void DWGUIManager::Update() {
  RefreshPoints();
  // An open pop-up answers Escape and the main action itself (it closes); pausing under it as well would leave
  // the pause screen up over a run that the pop-up's closing sets going again.
  if (PopUp::IsAnyOpen()) return;
  PressFocusedButtonOnMainAction();
  if (!Input::GetKeyDown(keys::kEscape)) return;
  // The leaderboard or trophies board opened from an end screen closes first; the screen under it stays.
  if (CloseGameServicesBoard()) return;
  backButton_();
}

void DWGUIManager::PressFocusedButtonOnMainAction() {
  auto shown = [](const Ref<GameObject>& view) { return view && view->activeInTree(); };
  const bool gameOver = shown(gameOverNormalView) || shown(gameOverEndlessView);
  const bool screenShown = gameOver || shown(pauseScreen) || shown(winScreen) || shown(achivementScreen);
  const double now = Engine::Get().clock().realTime;
  if (screenShown && !screenWasShown_) screenShownAt_ = now;
  screenWasShown_ = screenShown;
  // The jump pressed as the run ended is not a choice on the screen that it brought up.
  if (!screenShown || now - screenShownAt_ < kEndScreenInputDelay) return;
  // Under one-button schemes the main action restarts a lost run itself (the input manager).
  if (gameOver && !shown(achivementScreen)) {
    const LevelManager* level = FindInstance<LevelManager>();
    const bool oneButton =
        level && (level->controlScheme == ControlScheme::SingleButton || level->controlScheme == ControlScheme::Swipe);
    if (oneButton) return;
  }
  PressSelectionOnMainAction(nullptr);
}

bool DWGUIManager::CloseGameServicesBoard() {
  GameObject* object = gameServicesDisplay.Get();
  auto* display = object && object->activeInTree() ? object->GetComponent<GameServicesDisplay>() : nullptr;
  if (!display) return false;
  auto open = [](const Ref<GameObject>& panel) { return panel && panel->activeFlag(); };
  if (!open(display->leaderboardPanel) && !open(display->achievementPanel)) return false;
  display->CloseDisplay();
  PlayNavigationSound(backSound);
  return true;
}

void DWGUIManager::SetBackButton(std::string name, std::function<void()> action) {
  backButton_ = BackButtonAction(std::move(name), std::move(action));
}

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

void DWGUIManager::InitCollectibles() {
  if (Animator* badge = collectibleAnimator.Get()) badge->gameObject().SetActive(false);
  DWLevelManager* level = DWLevelManager::Instance();
  if (ui::Image* picture = collectibleImage.Get()) {
    const SpriteRef sprite = level ? level->GetCurrentCollectableObjectSprite() : SpriteRef();
    picture->sprite = sprite.Get();
  }
  if (!level) return;
  levelName = level->levelName;
  collectableObjects = level->GetCollectibleList();
  playerCollectableObjects.clear();
  if (const PlayerLevelData* record = PlayerData::GetPlayerLevelData(levelName))
    playerCollectableObjects = record->collectableObjects;
}

void DWGUIManager::SetGameManagerPause() { GameManager::Instance().Pause(); }

void DWGUIManager::ResumeFromPause() {
  GameManager& game = GameManager::Instance();
  if (game.Status() != GameStatus::Paused) return;
  PlayNavigationSound(backSound);
  game.UnPause();
}

void DWGUIManager::BackToMenu() {
  PlayNavigationSound(backSound);
  if (DWLevelManager* level = DWLevelManager::Instance())
    level->GotoLevel("Menu", -1);
  else
    LoadThroughLoadingScene("Menu", -1);
}

void DWGUIManager::BackToWinScreen() {
  Show(achivementScreen, false);
  // The overlay's button had the selection; the end screen under it takes it back.
  if (GameObject* screen = winScreen.Get()) FocusFirstControl(*screen);
  PlayNavigationSound(backSound);
}

void DWGUIManager::Quit() { Engine::Get().RequestQuit(); }

void DWGUIManager::SendMessageToInput(std::string_view message) {
  Log::Info(message);
  if (!InputManager::Instance().CallMessage(message))
    Log::Error(name(), ": the input manager has no operation '", message, "'");
}

void DWGUIManager::PlayNavigationSound(const AudioClipRef& clip) {
  if (clip.empty()) return;
  if (DWSoundManager* sound = DWSoundManager::Instance())
    sound->PlaySound(clip.Get(), transform().position(), false, 1.0f);
}

}  // namespace dw
