#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "menus/startup/DWLoadingSceneManager.hpp"
#include "menus/startup/StartupComponents.hpp"
#include "menus/startup/TutoLoading.hpp"
#include "platform/assets/ComponentRegistry.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/framework/SceneLoading.hpp"
#include "platform/scene/SceneManager.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiComponentTypes.hpp"
#include "support/TestInput.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {

/// A game with a small build list written as files: a menu, a loading scene with both displays, and two
/// levels (the City with a tutorial page, the Lake without) in normal and endless form.
class LoadingWorld {
 public:
  LoadingWorld() {
    ComponentRegistry& registry = Services::Get<ComponentRegistry>();
    ui::RegisterUiComponentTypes();
    registry.Register<Journal>();
    RegisterStartupComponents();
    DWLoadingSceneManager::ResetSharedState();
    Journal::Lines().clear();
    data.Write("scenes/Menu.json", R"({"objects": [{"name": "MenuManager"}]})");
    data.Write("scenes/LevelCity.json", R"({"objects": [{"name": "CityLevel"}]})");
    data.Write("scenes/LevelCityEndless.json", R"({"objects": [{"name": "CityEndless"}]})");
    data.Write("scenes/LevelLake.json", R"({"objects": [{"name": "LakeLevel"}]})");
    data.Write("scenes/LoadingScreen.json", kLoadingScene);
    data.Write("records/LevelTutoList.json", R"({"tutos": [{"levelName": "LevelCity", "tuto": "TutoCity"}]})");
    data.Write("prefabs/TutoCity.json", R"({"name": "TutoCity", "children": [
        {"name": "Picture"}, {"name": "Frame", "children": [{"name": "RedLine", "components": [{"type": "Image"}]}]}]})");
    resources = std::make_unique<Resources>(data.path());
    scenes = std::make_unique<SceneManager>(world.engine(), BuildList(kScenes));
  }
  ~LoadingWorld() {
    world.scene().DestroyAll();
    DWLoadingSceneManager::ResetSharedState();
  }

  /// Runs frames until the current scene is `name`; false if that takes more than `limit` frames.
  bool StepUntilScene(const std::string& name, int limit = 600) {
    for (int i = 0; i < limit && world.scene().name() != name; ++i) world.Step();
    return world.scene().name() == name;
  }
  /// Runs frames until the loading scene has loaded its target and waits for the player.
  bool StepUntilWaitingForTouch(int limit = 120) {
    for (int i = 0; i < limit && !(manager() && manager()->waitForTouch); ++i) world.Step();
    return manager() && manager()->waitForTouch;
  }
  /// The loading scene's manager, or nullptr outside the loading scene.
  DWLoadingSceneManager* manager() { return world.scene().FindObjectOfType<DWLoadingSceneManager>(); }
  ui::CanvasGroup* group(const char* name) {
    GameObject* object = world.scene().Find(name);
    return object ? object->GetComponent<ui::CanvasGroup>() : nullptr;
  }
  /// How many times the loading scene was opened since the world began.
  [[nodiscard]] static long loadingScenesOpened() {
    const auto& lines = Journal::Lines();
    return std::count(lines.begin(), lines.end(), std::string("Loading.Awake"));
  }

  const std::vector<std::string> kScenes{"Startup",          "Menu",     "LoadingScreen", "LevelCity",
                                         "LevelCityEndless", "LevelLake"};
  static constexpr const char* kLoadingScene = R"({"objects": [
    {"name": "Loading", "components": [
      {"type": "Journal"},
      {"type": "DWLoadingSceneManager", "fields": {"BasicGroup": "Canvas/Basic", "TutoGroup": "Canvas/Tuto",
        "tutoLoading": "Canvas/Tuto", "levelTutoList": "LevelTutoList"}}]},
    {"name": "Canvas", "children": [
      {"name": "Basic", "components": [{"type": "CanvasGroup"},
        {"type": "BasicLoading", "fields": {"sceneManager": "Loading", "loadingText": "Canvas/Basic/Dots",
          "dotElapseTime": 0.25}}],
        "children": [{"name": "Dots", "components": [{"type": "Text"}]}]},
      {"name": "Tuto", "components": [{"type": "CanvasGroup"},
        {"type": "TutoLoading", "fields": {"sceneManager": "Loading", "StartText": "Canvas/Tuto/StartText"}}],
        "children": [{"name": "Backdrop"}, {"name": "Title"}, {"name": "StartText"}]}]}]})";

  TestWorld world;
  TestInput input{world};
  TempFolder data;
  std::unique_ptr<Resources> resources;
  std::unique_ptr<SceneManager> scenes;
};

}  // namespace dw::test
