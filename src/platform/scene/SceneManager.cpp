/*
 * Loads scenes a slice at a time, one after another, and reports each load through a shared
 * SceneLoad. A request is checked against the build list and joins a queue; the end of each frame
 * advances the front load, which gets its builder only on reaching the front. A finished scene is
 * handed to the engine and its objects are woken. Finish is the common end of good and failed
 * loads, so callers can rely on done() alone.
 */
#include "SceneManager.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"

namespace dw {
namespace {
constexpr float kBuiltProgress = 0.9f;
}

// The engine must outlive this object, because the destructor still calls it.
SceneManager::SceneManager(Engine& engine, BuildList buildList) : engine_(engine), buildList_(std::move(buildList)) {
  engine_.AddModule(*this);
}

SceneManager::~SceneManager() { engine_.RemoveModule(*this); }

// An empty `error` means success. A failed load keeps the progress it had reached.
void SceneManager::Finish(SceneLoad& operation, std::string error, bool logged) {
  operation.done_ = true;
  if (error.empty()) {
    operation.progress_ = 1.0f;
    return;
  }
  operation.error_ = std::move(error);
  // An essential scene gets this line even when `logged` is true, because it names the file the
  // game lacks.
  if (std::find(essential_.begin(), essential_.end(), operation.sceneName()) != essential_.end()) {
    Log::Error("the game cannot run without the scene file ", buildList_.FileOf(operation.sceneName()),
               ".json: ", operation.error_);
    essentialSceneFailed_ = true;
    engine_.RequestQuit();
    return;
  }
  if (!logged) Log::Error("scenes: ", operation.error_);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view sceneName) {
  return Queue(std::string(sceneName), buildList_.IndexOf(sceneName));
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
  const std::string* name = buildList_.NameAt(buildIndex);
  if (!name) {
    auto operation = std::make_shared<SceneLoad>(std::string(), buildIndex);
    Finish(*operation, "there is no scene with build index " + std::to_string(buildIndex) + " (the build list has " +
                           std::to_string(buildList_.count()) + ")");
    return operation;
  }
  return Queue(*name, buildIndex);
}

std::shared_ptr<SceneLoad> SceneManager::Queue(const std::string& sceneName, int buildIndex) {
  auto operation = std::make_shared<SceneLoad>(sceneName, buildIndex);
  if (buildIndex < 0) {
    Finish(*operation, "scene '" + sceneName + "' is not in the build list");
    return operation;
  }
  loads_.push_back({operation, nullptr});
  return operation;
}

// A null result means the operation is already finished with its error, so callers only drop the
// load.
std::unique_ptr<SceneFileBuilder> SceneManager::MakeBuilder(SceneLoad& operation) {
  if (!Services::Find<Resources>()) {
    Finish(operation, "scene '" + operation.sceneName() + "' cannot be loaded: no resources are open");
    return nullptr;
  }
  const std::string fileName = buildList_.FileOf(operation.sceneName());
  std::optional<ResourceFile> file = Services::Get<Resources>().Locate(fileName, {".json"}, true);
  if (!file) {
    Finish(operation, "scene '" + operation.sceneName() + "' has no file " + fileName + ".json");
    return nullptr;
  }
  return std::make_unique<SceneFileBuilder>(operation.sceneName(), operation.buildIndex(), std::move(*file));
}

// The order matters: the scene is handed to the engine before its objects wake, and done() turns
// true only after all of them have woken.
void SceneManager::Activate(Load& load) {
  std::unique_ptr<Scene> scene = load.builder->TakeScene();
  Scene& incoming = *scene;
  const std::vector<GameObject*> tops = load.builder->tops();
  engine_.SetScene(std::move(scene));
  for (GameObject* top : tops) incoming.Wake(*top);
  Finish(*load.operation, {});
}

// A built front load whose activation is held back also holds back those behind it.
void SceneManager::FrameEnd() {
  // Loads that failed or were finished elsewhere leave the queue; then the front one advances.
  while (!loads_.empty()) {
    Load& load = loads_.front();
    if (load.operation->done()) {
      loads_.pop_front();
      continue;
    }
    if (!load.builder) {
      load.builder = MakeBuilder(*load.operation);
      if (!load.builder) {
        loads_.pop_front();
        continue;
      }
    }
    break;
  }
  if (loads_.empty()) return;
  Load& load = loads_.front();
  if (!load.builder->complete()) {
    load.builder->Step(workPerFrame_);
    if (load.builder->failed()) {
      Finish(*load.operation, load.builder->error(), true);
      loads_.pop_front();
      return;
    }
    // A builder halfway through (0.5) shows as 0.45; 1 is left for Finish.
    load.operation->progress_ = std::min(kBuiltProgress, kBuiltProgress * load.builder->progress());
  }
  if (load.builder->complete() && load.operation->activateWhenBuilt) {
    Activate(load);
    // Waking objects may have queued further loads. Those went to the back of the deque, which
    // leaves `load` valid and still at the front.
    loads_.pop_front();
  }
}

// Overtakes waiting loads and ignores activateWhenBuilt.
bool SceneManager::LoadSceneImmediately(std::string_view sceneName) {
  std::shared_ptr<SceneLoad> operation = LoadSceneAsync(sceneName);
  if (operation->done()) return false;
  // Take it out of the queue and do all of its work now.
  auto it = std::find_if(loads_.begin(), loads_.end(), [&](const Load& l) { return l.operation == operation; });
  Load load = std::move(*it);
  loads_.erase(it);
  load.builder = MakeBuilder(*operation);
  if (!load.builder) return false;
  while (!load.builder->Step(static_cast<std::size_t>(-1))) {
  }
  if (load.builder->failed()) {
    Finish(*operation, load.builder->error(), true);
    return false;
  }
  Activate(load);
  return true;
}

}  // namespace dw
