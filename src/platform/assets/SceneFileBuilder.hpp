#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ObjectTreeReader.hpp"
#include "Resources.hpp"

namespace dw {

/// Builds a scene file ({"objects": [object nodes]}) into a new Scene a little at a time: reading and parsing
/// first, then the objects, then their fields, so a large scene loads over several frames without a stall.
/// The objects stay asleep: the caller makes the scene current and then wakes the tops.
class SceneFileBuilder {
 public:
  SceneFileBuilder(std::string sceneName, int buildIndex, ResourceFile file);
  ~SceneFileBuilder();
  SceneFileBuilder(const SceneFileBuilder&) = delete;

  /// Does about `budget` units of work (one object or one component each); true once the scene is complete
  /// or the file has failed.
  bool Step(std::size_t budget);
  [[nodiscard]] bool complete() const { return phase_ == Phase::Done; }
  [[nodiscard]] bool failed() const { return phase_ == Phase::Failed; }
  /// Why the file could not be used (also logged).
  [[nodiscard]] const std::string& error() const { return error_; }
  /// How much of the work is done, 0 to 1.
  [[nodiscard]] float progress() const;

  /// The built scene (once complete); its tops are still asleep.
  std::unique_ptr<Scene> TakeScene() { return std::move(scene_); }
  [[nodiscard]] std::vector<GameObject*> tops() const { return reader_ ? reader_->tops() : std::vector<GameObject*>{}; }

 private:
  enum class Phase { Read, Objects, Fields, Done, Failed };
  void Fail(std::string message);
  void Read();

  ResourceFile file_;
  std::unique_ptr<Scene> scene_;
  std::optional<ObjectTreeReader> reader_;
  Json json_;
  const Json* objects_ = nullptr;
  Phase phase_ = Phase::Read;
  std::string error_;
  std::size_t nextTop_ = 0;
  std::size_t totalWork_ = 0;
  std::size_t doneWork_ = 0;
  std::size_t fieldsTotal_ = 0;
  std::size_t fieldsDone_ = 0;
};

}  // namespace dw
