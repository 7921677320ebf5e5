#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "RunnerEvents.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/EventBus.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// Points as the screens show them: rounded to the nearest whole number, halves to the even neighbour
/// (12.5 shows 12, 13.5 shows 14), whatever rounding mode the program runs in. NaN shows 0; values beyond
/// 64 bits are held at the limit.
[[nodiscard]] std::int64_t ShownPoints(float points);
/// The shown points as a plain decimal number.
[[nodiscard]] std::string ShownPointsText(float points);
/// Points as a run's record keeps them and as they are sent: truncated towards zero, held within an int, NaN
/// as 0. The end screens show these, so a best score never reads lower than the score just made.
[[nodiscard]] int RecordedPoints(float points);

/// The base in-run GUI manager: the pause screen, the game-over screen, the points text, the fader and the start
/// countdown, shown by switching their objects on and off. Game GUIs derive from it and fill the texts and
/// pictures.
class GUIManager : public Behaviour {
 public:
  DASHWELL_COMPONENT(GUIManager)

  /// The scene's GUI manager, or nullptr when the scene has none (a level can run without a GUI).
  static GUIManager* FindInstance();

  Ref<GameObject> pauseScreen;
  Ref<GameObject> gameOverScreen;
  /// The view that shows the start countdown.
  Ref<GameObject> countdownView;
  /// Shows the run's points (the base's own display; game GUIs may have their own counter instead).
  Ref<ui::Text> pointsText;
  /// A full-screen picture that fades the view to and from a colour (scene changes, the end of a run).
  Ref<ui::Graphic> fader;

  /// Registers the manager.
  void Awake() override;
  /// Listens for game events.
  void OnEnable() override;
  void OnDisable() override;
  /// Shows the points.
  void Update() override { RefreshPoints(); }

  /// Readies the screens for a new start: everything hidden but the game view, the fader clear.
  virtual void Initialize();
  /// The base answers "GameStart" (OnGameStart), "PauseOn" and "PauseOff" (SetPause).
  virtual void OnGameEvent(const GameEvent& gameEvent);
  /// The run has started ("GameStart").
  virtual void OnGameStart() {}
  /// Shows the current points in the points text, when there is one.
  virtual void RefreshPoints();
  virtual void SetPause(bool paused);
  virtual void SetGameOverScreen(bool shown);
  virtual void SetCountdownActive(bool shown);
  /// Shows one step of the start countdown ("3", "2", "1" or the start text).
  virtual void SetCountdownText(std::string_view text) { countdownCaption.assign(text); }
  /// Fades the fader to `opacity` (0 clear, 1 covering) over `seconds` of real time, so it also runs while the
  /// game is paused; once clear it is switched off, so it never catches a click.
  void Fade(float opacity, float seconds);

  /// What the countdown shows now.
  std::string countdownCaption;

 private:
  Routine FadeTo(float opacity, float seconds);
  Subscription gameEvents_;
};

}  // namespace dw
