/*
 * Loads a scene in phases, Read, Objects, Fields, then Done or Failed, driven by repeated calls to
 * Step. Read parses the file and counts the work, the object phase builds one top node after
 * another, and the field phase starts once the last top has been handled. json_ must stay
 * unchanged after Read, since objects_ points into it.
 */
#include "SceneFileBuilder.hpp"

#include <algorithm>

namespace dw {

SceneFileBuilder::SceneFileBuilder(std::string sceneName, int buildIndex, ResourceFile file)
    : file_(std::move(file)), scene_(std::make_unique<Scene>(std::move(sceneName), buildIndex)) {}

SceneFileBuilder::~SceneFileBuilder() = default;

void SceneFileBuilder::Fail(std::string message) {
  error_ = file_.relativePath + ": " + std::move(message);
  Log::Error(error_);
  phase_ = Phase::Failed;
}

void SceneFileBuilder::Read() {
  std::string text, error;
  if (!ReadFileText(file_.path, text, error)) return Fail(error);
  std::optional<Json> json = ParseJsonText(text, file_.relativePath);
  if (!json) {
    // ParseJsonText has already logged the reason, so this skips Fail, which would log a second
    // time.
    error_ = file_.relativePath + ": malformed JSON";
    phase_ = Phase::Failed;
    return;
  }
  json_ = std::move(*json);
  if (!json_.is_object() || !json_.contains("objects") || !json_["objects"].is_array())
    return Fail("a scene file is {\"objects\": [...]}");
  for (auto it = json_.begin(); it != json_.end(); ++it)
    if (it.key() != "objects") Log::Warning(file_.relativePath, ": unknown member '", it.key(), "' (ignored)");
  objects_ = &json_["objects"];
  for (const Json& node : *objects_) totalWork_ += std::max<std::size_t>(1, ObjectTreeReader::CountWork(node));
  reader_.emplace(*scene_, file_.relativePath, ObjectPaths::FromTop);
  phase_ = Phase::Objects;
}

bool SceneFileBuilder::Step(std::size_t budget) {
  // At least one unit, so that a budget of 0 still makes progress.
  budget = std::max<std::size_t>(budget, 1);
  std::size_t spent = 0;
  if (phase_ == Phase::Read) Read();
  while (phase_ == Phase::Objects && spent < budget) {
    if (nextTop_ >= objects_->size()) {
      phase_ = Phase::Fields;
      fieldsTotal_ = reader_->componentCount();
      break;
    }
    const Json& node = (*objects_)[nextTop_++];
    reader_->Build(node);
    // A top node is built whole, so a step can overshoot: with budget 10 and tops of 4 and 9, it
    // spends 13 and leaves the fields to a later call.
    const std::size_t work = std::max<std::size_t>(1, ObjectTreeReader::CountWork(node));
    spent += work;
    doneWork_ += work;
  }
  if (phase_ == Phase::Fields && spent < budget) {
    fieldsDone_ += reader_->ReadFields(budget - spent);
    if (!reader_->fieldsPending()) phase_ = Phase::Done;
  }
  return phase_ == Phase::Done || phase_ == Phase::Failed;
}

float SceneFileBuilder::progress() const {
  if (phase_ == Phase::Done) return 1.0f;
  if (phase_ == Phase::Read || phase_ == Phase::Failed || totalWork_ == 0) return 0.0f;
  // Creating the objects and reading their fields are each about half of the work.
  const float objects = static_cast<float>(doneWork_) / static_cast<float>(totalWork_);
  // fieldsTotal_ is 0 until the objects are done; after that, 10 of 20 fields gives 0.5 + 0.25 =
  // 0.75.
  const float fields = fieldsTotal_ ? static_cast<float>(fieldsDone_) / static_cast<float>(fieldsTotal_) : 0.0f;
  return std::min(1.0f, 0.5f * objects + 0.5f * fields);
}

}  // namespace dw
