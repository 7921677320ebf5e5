#include "SlowPlayerOnTouch.hpp"

#include <algorithm>

#include "characters/boost/ChairRacingController.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/TypeCast.hpp"
#include "platform/framework/SoundManager.hpp"

namespace dw {

void SlowPlayerOnTouch::OnTouch(PlayableCharacter& player) {
  auto* racer = TypeCast<ChairRacingController>(&player);
  if (!racer) return;
  if (racer->IsBoosting()) racer->CancelBoost();
  if (endScreenData && !endScreenData->sound.empty() && player.gameObject().HasTag("Player"))
    if (SoundManager* sound = FindInstance<SoundManager>())
      sound->PlaySound(endScreenData->sound.Get(), Vector3(), false, -1.0f);
  racer->PlayStundAnimation();
  // A bump slows: a racer already slower than speedOnTouch keeps its speed instead of being sped up by it.
  racer->SetBaseSpeed(std::min(racer->BaseSpeed(), speedOnTouch));
  PlayHitAnimation();
}

}  // namespace dw
