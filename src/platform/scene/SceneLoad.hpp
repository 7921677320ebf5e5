#pragma once
#include <string>

namespace dw {

/// A scene load under way. Its progress climbs to 0.9 while the scene is built; with activateWhenBuilt
/// set, the scene then replaces the current one at the end of a frame and the load is done (progress 1).
/// A load that cannot happen (unknown scene, unreadable file) is done at once with an error and progress 0.
class SceneLoad {
 public:
  explicit SceneLoad(std::string sceneName, int buildIndex)
      : sceneName_(std::move(sceneName)), buildIndex_(buildIndex) {}

  /// 0 to 0.9 while loading, 1 once the scene is active.
  [[nodiscard]] float progress() const { return progress_; }
  [[nodiscard]] bool done() const { return done_; }
  /// Whether the loaded scene may replace the current one (the loading screen holds it back).
  bool activateWhenBuilt = true;

  [[nodiscard]] const std::string& sceneName() const { return sceneName_; }
  [[nodiscard]] int buildIndex() const { return buildIndex_; }
  /// Why the load failed; empty when it did not.
  [[nodiscard]] const std::string& error() const { return error_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  int buildIndex_;
  std::string error_;
  float progress_ = 0.0f;
  bool done_ = false;
};

}  // namespace dw
