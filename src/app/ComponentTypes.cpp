/*
 * Fills the ComponentRegistry service: the rigid body and colliders are registered directly, the
 * other types through one call per area of the game. It also gives ObjectTreeReader the function
 * that turns a layer name into its number. The registry comes from Services, so it must already be
 * provided when this runs, and scene files can be read once it has returned.
 */
#include "ComponentTypes.hpp"

#include "characters/CharacterComponents.hpp"
#include "core/RunCoreComponents.hpp"
#include "generation/GenerationComponents.hpp"
#include "localization/LocalizationComponents.hpp"
#include "menus/main/MainMenuComponents.hpp"
#include "menus/map/MapComponents.hpp"
#include "menus/startup/StartupComponents.hpp"
#include "multiplayer/MultiplayerComponents.hpp"
#include "objects/ObjectComponents.hpp"
#include "online/OnlineComponents.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/ObjectTreeReader.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CapsuleCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/physics/LayerTable.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/ui/UiComponentTypes.hpp"
#include "presentation/PresentationComponents.hpp"
#include "presentation/gui/GuiComponents.hpp"

namespace dw {

void RegisterComponentTypes() {
  ComponentRegistry& registry = Services::Get<ComponentRegistry>();
  registry.Register<Rigidbody2D>();
  registry.Register<BoxCollider2D>();
  registry.Register<CircleCollider2D>();
  registry.Register<CapsuleCollider2D>();
  registry.Register<EdgeCollider2D>();
  ui::RegisterUiComponentTypes();
  RegisterAudioComponentTypes();
  // The lambda captures nothing and looks the name up when it is called, so no layer table is held
  // here. Layer 0 is valid: an index of 0 is passed on as 0, while a negative index becomes
  // nullopt.
  ObjectTreeReader::SetLayerResolver([](std::string_view name) -> std::optional<int> {
    const int layer = PhysicsLayers::LayerIndex(name);
    return layer >= 0 ? std::optional<int>(layer) : std::nullopt;
  });
  RegisterRunCoreComponents();
  RegisterCharacterComponents();
  RegisterGenerationComponents();
  RegisterObjectComponents();
  RegisterPresentationComponents();
  RegisterGuiComponents();
  RegisterLocalizationComponents();
  RegisterStartupComponents();
  RegisterMapComponents();
  RegisterMainMenuComponents();
  RegisterOnlineComponents();
  RegisterMultiplayerComponents();
}

}  // namespace dw
