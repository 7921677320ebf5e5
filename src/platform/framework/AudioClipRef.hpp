#pragma once
#include <memory>
#include <string>

#include "platform/assets/Fields.hpp"

namespace dw {

class AudioClip;

/// A sound named in a record or a scene, read from the data tree the first time it is played and then shared.
class AudioClipRef {
 public:
  AudioClipRef() = default;
  explicit AudioClipRef(std::string clipName) : name_(std::move(clipName)) {}
  /// A reference to a clip that is already loaded (tests, generated sounds).
  explicit AudioClipRef(std::shared_ptr<const AudioClip> clip);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] bool empty() const { return name_.empty() && !clip_; }
  /// The clip, or nullptr when empty or unreadable (logged once).
  [[nodiscard]] std::shared_ptr<const AudioClip> Get() const;

 private:
  std::string name_;
  mutable std::shared_ptr<const AudioClip> clip_;
  mutable bool tried_ = false;
};

void ReadValue(const Json& in, AudioClipRef& out, FieldContext& context);
void WriteValue(Json& out, const AudioClipRef& value, FieldContext& context);

}  // namespace dw
