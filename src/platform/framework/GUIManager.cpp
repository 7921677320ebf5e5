/*
 * Converts points for display and for the record, and switches the in-run screens on and off,
 * skipping any view that is not set. The subscription to game events lasts from OnEnable to
 * OnDisable, and the handlers it leads to are virtual, so a derived GUI can change the reactions.
 * Fades run as one named routine, which switches the cover off once it has faded to clear.
 */
#include "GUIManager.hpp"

#include <cmath>
#include <limits>

#include "GameManager.hpp"
#include "RunnerEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Instance.hpp"

namespace dw {

namespace {
void Show(const Ref<GameObject>& view, bool shown) {
  if (GameObject* object = view.Get()) object->SetActive(shown);
}
}  // namespace

std::int64_t ShownPoints(float points) {
  if (std::isnan(points)) return 0;
  const double value = points;
  constexpr double kLimit = 9.2e18;  // a little inside the 64-bit range, so the conversion is defined
  if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
  const double below = std::floor(value);
  // The fraction is measured up from the floor, so negative points follow the same rule: -2.5 has
  // floor -3 and fraction 0.5, and as -3 is odd the result is -2.
  const double fraction = value - below;
  double rounded = fraction < 0.5 ? below : below + 1.0;
  if (fraction == 0.5 && std::fmod(below, 2.0) == 0.0) rounded = below;
  return static_cast<std::int64_t>(rounded);
}

std::string ShownPointsText(float points) { return std::to_string(ShownPoints(points)); }

int RecordedPoints(float points) {
  if (std::isnan(points)) return 0;
  if (points <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  // As a float the int maximum rounds up to 2147483648, which no int holds, so equality must be
  // caught here too; the next smaller float, 2147483520, converts without overflow.
  if (points >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(points);
}

GUIManager* GUIManager::FindInstance() { return dw::FindInstance<GUIManager>(); }

void GUIManager::Awake() { RegisterInstance(*this); }

void GUIManager::OnEnable() {
  gameEvents_ = Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) { OnGameEvent(e); });
}

void GUIManager::OnGameEvent(const GameEvent& gameEvent) {
  if (gameEvent.EventName == "GameStart")
    OnGameStart();
  else if (gameEvent.EventName == "PauseOn")
    SetPause(true);
  else if (gameEvent.EventName == "PauseOff")
    SetPause(false);
}

void GUIManager::OnDisable() { gameEvents_.Disconnect(); }

void GUIManager::Initialize() {
  Show(pauseScreen, false);
  Show(gameOverScreen, false);
  Show(countdownView, false);
  if (ui::Graphic* cover = fader.Get()) cover->gameObject().SetActive(false);
}

void GUIManager::RefreshPoints() {
  if (ui::Text* text = pointsText.Get()) text->text = ShownPointsText(GameManager::Instance().Points());
}

void GUIManager::SetPause(bool paused) { Show(pauseScreen, paused); }
void GUIManager::SetGameOverScreen(bool shown) { Show(gameOverScreen, shown); }
void GUIManager::SetCountdownActive(bool shown) { Show(countdownView, shown); }

void GUIManager::Fade(float opacity, float seconds) {
  ui::Graphic* cover = fader.Get();
  if (!cover) return;
  cover->gameObject().SetActive(true);
  // An earlier fade still waiting to finish could otherwise switch the cover off in the middle of
  // this one.
  StopRoutine("Fade");
  StartRoutine("Fade", FadeTo(opacity, seconds));
}

Routine GUIManager::FadeTo(float opacity, float seconds) {
  const float target = opacity < 0.0f ? 0.0f : (opacity > 1.0f ? 1.0f : opacity);
  if (ui::Graphic* cover = fader.Get()) cover->CrossFadeAlpha(target, seconds > 0.0f ? seconds : 0.0f, true);
  if (seconds > 0.0f) co_await WaitRealSeconds{seconds};
  // The fader is fetched again because it may have gone during the wait; with zero seconds there
  // is no wait and this runs at once.
  if (target <= 0.0f)
    if (ui::Graphic* cover = fader.Get()) cover->gameObject().SetActive(false);
}

}  // namespace dw
