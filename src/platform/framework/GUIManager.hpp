#pragma once
#include <string>
#include <string_view>

#include "RunnerEvents.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/EventBus.hpp"
#include "platform/engine/Ref.hpp"

namespace dw {

/// The base in-run GUI manager: the pause screen, the game-over screen and the start countdown, shown by
/// switching their objects on and off. Game GUIs derive from it and fill the texts and pictures.
class GUIManager : public Behaviour {
 public:
  DASHWELL_COMPONENT(GUIManager)

  /// The scene's GUI manager, or nullptr when the scene has none (a level can run without a GUI).
  static GUIManager* Instance();

  Ref<GameObject> pauseScreen;
  Ref<GameObject> gameOverScreen;
  /// The view that shows the start countdown.
  Ref<GameObject> countdownView;

  /// Registers the manager.
  void Awake() override;
  /// Listens for game events.
  void OnEnable() override;
  void OnDisable() override;
  /// Shows the points.
  void Update() override { RefreshPoints(); }

  /// Readies the screens for a new start: everything hidden but the game view.
  virtual void Initialize();
  /// The base answers "GameStart" (OnGameStart), "PauseOn" and "PauseOff" (SetPause).
  virtual void OnGameEvent(const GameEvent& gameEvent);
  /// The run has started ("GameStart").
  virtual void OnGameStart() {}
  /// Shows the current points; the base GUI has no points display.
  virtual void RefreshPoints() {}
  virtual void SetPause(bool paused);
  virtual void SetGameOverScreen(bool shown);
  virtual void SetCountdownActive(bool shown);
  /// Shows one step of the start countdown ("3", "2", "1" or the start text).
  virtual void SetCountdownText(std::string_view text) { countdownCaption.assign(text); }

  /// What the countdown shows now.
  std::string countdownCaption;

 private:
  Subscription gameEvents_;
};

}  // namespace dw
