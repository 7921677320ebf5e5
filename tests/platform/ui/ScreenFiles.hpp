#pragma once
#include <memory>
#include <string>

#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/UiComponentTypes.hpp"

namespace dw::test {

/// The messages a screen file binds its controls to, counted.
class ScreenActions : public Behaviour {
 public:
  DASHWELL_COMPONENT(ScreenActions)
  int plays = 0;
  int soundToggles = 0;

 protected:
  void DeclareMessages() override {
    DefineMessage("OnPlayPress", [this] { ++plays; });
    DefineMessage("OnSoundToggle", [this] { ++soundToggles; });
  }
};

/// The component types screen files use, the test's behaviour among them.
inline void RegisterScreenTypes() {
  ui::RegisterUiComponentTypes();
  Services::Get<ComponentRegistry>().Register<ScreenActions>();
}

/// A prefab built from JSON in the test, handed out as the loaders hand out a loaded one.
inline AssetRef<Prefab> PrefabFromJson(const std::string& file, const Json& node) {
  auto entry = std::make_shared<AssetEntry<Prefab>>();
  entry->name = file;
  entry->value = Prefab::Build(file, node);
  return AssetRef<Prefab>(entry);
}

}  // namespace dw::test
