#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/AnimationClip.hpp"

namespace dw {

/// The kinds of animator parameter.
enum class AnimatorParameterType { Bool, Float, Int, Trigger };

/// Finds the sprite a clip frame names (a path in data, or a resource name once resources are wired).
using SpriteResolver = std::function<std::shared_ptr<const Sprite>(const std::string& name, const SpriteOptions&)>;

/// An animation set as data: parameters, states playing clips, and transitions between them with conditions and
/// exit times (from one state or from any). Immutable once loaded; animators share it.
class AnimatorController {
 public:
  struct Parameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
  };
  enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
  struct Condition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
  };
  struct Transition {
    int from = -1;  // -1: from any state
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    /// In plays of the state's clip (0.9: near the end of the first play; looping clips pass it on every play).
    float exitTime = 1.0f;
    /// Whether a transition from any state may restart the state it leads to.
    bool canTransitionToSelf = false;
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    /// Seconds of one play of the clip (1 without a clip, so exit times still count).
    [[nodiscard]] float length() const { return clip && clip->length > 0.0f ? clip->length : 1.0f; }
  };

  /// Reads a controller file. Frame names resolve with `resolver`, or as paths relative to the file (then a file
  /// already read and still in use is shared, not read again).
  /// A file that cannot be read gives nullptr and a log line; bad entries are skipped with a log line.
  static std::shared_ptr<const AnimatorController> Load(const std::string& path, const SpriteResolver& resolver = {});
  static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json, const std::string& name,
                                                            const SpriteResolver& resolver);
  /// A resolver that loads frame names as paths under `root`.
  static SpriteResolver SpritesUnder(const std::string& root);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] const std::vector<Parameter>& parameters() const { return parameters_; }
  [[nodiscard]] const std::vector<State>& states() const { return states_; }
  [[nodiscard]] const std::vector<Transition>& transitions() const { return transitions_; }
  [[nodiscard]] int defaultState() const { return defaultState_; }
  /// The parameter's index, or -1.
  [[nodiscard]] int FindParameter(std::string_view name) const;
  /// The state's index, or -1.
  [[nodiscard]] int FindState(std::string_view name) const;

 private:
  friend class AnimatorControllerReader;
  std::string name_;
  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  int defaultState_ = 0;
};

}  // namespace dw
