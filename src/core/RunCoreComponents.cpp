/*
 * Enters the run core's component classes in the component registry, then has the power-up kinds
 * registered. The registry service must exist before the call, and the call must come before
 * loading files that name these types.
 */
#include "RunCoreComponents.hpp"

#include "ButtonInput.hpp"
#include "DWBackgroundMusic.hpp"
#include "DWGameManager.hpp"
#include "DWInputManager.hpp"
#include "DWLevelManager.hpp"
#include "DWSoundManager.hpp"
#include "LayoutKeyboardChooser.hpp"
#include "ObjectTrail.hpp"
#include "OnPoiterDown.hpp"
#include "PowerUp.hpp"
#include "PropSounds.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/framework/PlayableCharacter.hpp"

namespace dw {

void RegisterRunCoreComponents() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<DWGameManager>();
  registry.Register<DWInputManager>();
  registry.Register<DWLevelManager>();
  // This class comes from the platform framework and is registered as it is, beside the game's
  // own.
  registry.Register<PlayableCharacter>();
  registry.Register<ObjectTrail>();
  registry.Register<DWSoundManager>();
  registry.Register<DWBackgroundMusic>();
  registry.Register<RandomPitch>();
  registry.Register<BallBounceSound>();
  registry.Register<TriggerSoundEffectOnTouche>();
  registry.Register<ButtonInput>();
  registry.Register<OnPoiterDown>();
  registry.Register<PauseScreenButtonScript>();
  registry.Register<LayoutKeyboardChooser>();
  // Power-ups are data records, not components, so they have a registration of their own.
  RegisterPowerUpTypes();
}

}  // namespace dw
