#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BuildList.hpp"
#include "SceneLoad.hpp"
#include "platform/assets/SceneFileBuilder.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Services.hpp"

namespace dw {

/// Loads the scenes of the edition's build list by name or build index. Loads are built a little each frame
/// (at the end of the frame, after deferred destruction); a built scene waits at 0.9 until its activation is
/// allowed, then replaces the current scene: objects marked to survive move over, the rest is torn down, and
/// the new scene's objects wake (Awake, OnEnable, in file order) and start on the next frame. Loads queue up
/// and activate one after another. Loading never blocks the frame and needs no thread.
class SceneManager final : public EngineModule {
  // First, so it is provided before its members are built and until they are gone.
  ProvidedService<SceneManager> provided_{*this};

 public:
  /// Plugs into `engine`'s frame; unplugs when destroyed.
  SceneManager(Engine& engine, BuildList buildList);
  ~SceneManager() override;

  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view sceneName);
  std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
  /// Builds and activates the scene at once; only between frames (start-up, `--scene`). False on failure.
  bool LoadSceneImmediately(std::string_view sceneName);

  /// The current scene.
  [[nodiscard]] Scene& CurrentScene() { return engine_.scene(); }
  [[nodiscard]] const BuildList& buildList() const { return buildList_; }

  /// Objects and components built per frame while loading (a large scene spreads over more frames).
  void SetWorkPerFrame(std::size_t units) { workPerFrame_ = units > 0 ? units : 1; }

  /// Scenes the game cannot run without (its start, its menu, its loading screen): when one of them cannot be
  /// loaded, the game says so in one line naming its file and quits with kBrokenShippedFileExit, instead of
  /// waiting for it forever.
  void SetEssentialScenes(std::vector<std::string> sceneNames) { essential_ = std::move(sceneNames); }
  static constexpr int kBrokenShippedFileExit = 2;
  /// Whether an essential scene failed to load (and the game was asked to quit).
  [[nodiscard]] bool essentialSceneFailed() const { return essentialSceneFailed_; }

  void FrameEnd() override;

 private:
  struct Load {
    std::shared_ptr<SceneLoad> operation;
    std::unique_ptr<SceneFileBuilder> builder;
  };
  std::shared_ptr<SceneLoad> Queue(const std::string& sceneName, int buildIndex);
  std::unique_ptr<SceneFileBuilder> MakeBuilder(SceneLoad& operation);
  void Activate(Load& load);
  /// Ends the load; an error is logged unless whoever found it already did.
  void Finish(SceneLoad& operation, std::string error, bool logged = false);

  Engine& engine_;
  BuildList buildList_;
  std::deque<Load> loads_;
  std::size_t workPerFrame_ = 400;
  std::vector<std::string> essential_;
  bool essentialSceneFailed_ = false;
};

}  // namespace dw
