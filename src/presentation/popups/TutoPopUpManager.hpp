#pragma once
#include <string>

#include "platform/assets/AssetRef.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/EventBus.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/RunnerEvents.hpp"

namespace dw {

/// Shows a level's two tutorial pop-ups the first times it is played: the coins tutorial a moment after the
/// run starts, the collectibles tutorial a moment after the goal, each until the player has closed it once
/// (the templates mark themselves to be remembered).
class TutoPopUpManager : public Behaviour {
 public:
  DASHWELL_COMPONENT(TutoPopUpManager)
  DASHWELL_FIELD_REFS

  AssetRef<Prefab> tutoCoins;
  AssetRef<Prefab> tutoCollectibles;
  /// The parent of the shown pop-ups (an object of the level's interface).
  Ref<GameObject> PlayModeGUI;
  /// Seconds of game time from the start of the level to the coins tutorial.
  float tutoCoinsInovokeTime = 2.0f;
  /// Seconds of game time from the goal to the collectibles tutorial.
  float tutoCollectiblesInovokeTime = 1.0f;

  /// Switches itself off when both tutorials were shown; otherwise schedules the coins tutorial if it was
  /// never shown, and listens for the goal.
  void OnEnable() override;
  void OnDisable() override;

  void DisplayTutoCoins();
  void DisplayTutoCollectibles();

  /// Whether the player has closed the template's pop-up before (its identity is the template's name).
  [[nodiscard]] static bool WasShown(const AssetRef<Prefab>& popUpTemplate);

  template <class V>
  void Fields(V& v) {
    v("tutoCoins", tutoCoins);
    v("tutoCollectibles", tutoCollectibles);
    v("PlayModeGUI", PlayModeGUI);
    v("tutoCoinsInovokeTime", tutoCoinsInovokeTime);
    v("tutoCollectiblesInovokeTime", tutoCollectiblesInovokeTime);
  }

 protected:
  void DeclareMessages() override;

 private:
  void OnGameEvent(const GameEvent& gameEvent);
  void Display(const AssetRef<Prefab>& popUpTemplate);
  Subscription gameEvents_;
};

}  // namespace dw
