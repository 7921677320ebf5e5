/*
 * Builds controllers from JSON, read from a file by Load or handed over parsed to FromJson. A
 * reader fills the new controller part by part, and later parts refer to earlier ones by name,
 * which it turns into pointers or indices. An unusable curve, event, state or transition is left
 * out while the rest is kept; a member that nlohmann::json cannot convert to the type asked for
 * throws, and FromJson then gives up the whole controller. Load shares one controller per path for
 * as long as someone holds it, unless the caller brings a resolver.
 */
#include "platform/render/AnimatorController.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/engine/DataFile.hpp"
#include "platform/engine/Log.hpp"

namespace dw {

/// Turns controller JSON into a controller, skipping (and logging) what it cannot use.
class AnimatorControllerReader {
 public:
  // Keeps references to all three arguments, so they must outlive the reader; FromJson uses it as
  // a temporary within one statement.
  AnimatorControllerReader(AnimatorController& out, const std::string& source, const SpriteResolver& resolver)
      : out_(out), source_(source), resolver_(resolver) {}

  // The order is fixed: states look up clips, the default state looks up states, and transitions
  // look up both states and parameters. Data that is not an object leaves the controller empty,
  // and an animator given it plays nothing.
  void Read(const nlohmann::json& json) {
    if (!json.is_object()) {
      Warn("is not a JSON object");
      return;
    }
    if (json.contains("parameters")) ReadParameters(json["parameters"]);
    // Needed only while reading. States naming the same clip share it, and a clip that no state
    // names is freed at the end.
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    if (json.contains("clips") && json["clips"].is_object())
      for (const auto& [name, clip] : json["clips"].items()) clips[name] = ReadClip(name, clip);
    if (json.contains("states") && json["states"].is_array())
      for (const auto& state : json["states"]) ReadState(state, clips);
    if (out_.states_.empty()) Warn("has no states");
    const std::string first = json.value("defaultState", std::string());
    if (!first.empty()) {
      const int index = out_.FindState(first);
      if (index < 0) Warn("names a default state '" + first + "' it does not have");
      // An unknown name gives -1, raised to 0, so the first state becomes the default.
      out_.defaultState_ = std::max(index, 0);
    }
    if (json.contains("transitions") && json["transitions"].is_array())
      for (const auto& transition : json["transitions"]) ReadTransition(transition);
  }

 private:
  void Warn(const std::string& what) const { Log::Warning("animator: controller '", source_, "' ", what); }

  void ReadParameters(const nlohmann::json& list) {
    if (!list.is_array()) return;
    // An entry that is not an object gets an empty type and ends in the unknown type warning
    // below.
    for (const auto& p : list) {
      const std::string name = p.is_object() ? p.value("name", std::string()) : std::string();
      const std::string type = p.is_object() ? p.value("type", std::string()) : std::string();
      AnimatorController::Parameter param;
      param.name = name;
      if (type == "bool")
        param.type = AnimatorParameterType::Bool;
      else if (type == "float")
        param.type = AnimatorParameterType::Float;
      else if (type == "int")
        param.type = AnimatorParameterType::Int;
      else if (type == "trigger")
        param.type = AnimatorParameterType::Trigger;
      else {
        Warn("has a parameter '" + name + "' of unknown type '" + type + "' (bool, float, int or trigger)");
        continue;
      }
      // Of two parameters with one name the first stays, whatever their types.
      if (name.empty() || out_.FindParameter(name) >= 0) {
        Warn("has a parameter without a name or twice named '" + name + "'");
        continue;
      }
      const nlohmann::json& def = p.contains("default") ? p["default"] : nlohmann::json();
      if (def.is_boolean()) param.defaultBool = def.get<bool>();
      // A number fills both fields, and the type decides which one is used: 2.7 gives 2.7 as a
      // float and 2 as an int. The int goes through double because a float holds whole numbers
      // exactly only up to 16777216.
      if (def.is_number()) {
        param.defaultFloat = def.get<float>();
        param.defaultInt = static_cast<int>(def.get<double>());
      }
      // The position in this list is the parameter's index, used by conditions and by each
      // animator's values.
      out_.parameters_.push_back(param);
    }
  }

  // Leaves `out` as it was on failure, so a malformed pivot keeps the value set before it.
  static bool ReadVector2(const nlohmann::json& j, Vector2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
  }

  // Returns a clip even for unusable data: the name then still exists, and a state naming it plays
  // an empty clip.
  std::shared_ptr<const AnimationClip> ReadClip(const std::string& name, const nlohmann::json& j) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    if (!j.is_object()) {
      Warn("has a clip '" + name + "' that is not an object");
      return clip;
    }
    clip->frameRate = j.value("frameRate", 12.0f);
    // The length below is divided by this rate, so it must be above zero.
    if (!(clip->frameRate > 0.0f)) {
      Warn("has a clip '" + name + "' with a frame rate that is not positive; using 12");
      clip->frameRate = 12.0f;
    }
    clip->loop = j.value("loop", true);
    clip->spritePath = j.value("spritePath", std::string());
    // Clip-wide sprite settings; each frame starts from a copy and may override them for itself
    // alone.
    SpriteOptions defaults;
    defaults.pixelsPerUnit = j.value("pixelsPerUnit", 100.0f);
    if (j.contains("pivot")) ReadVector2(j["pivot"], defaults.pivot);
    if (j.contains("frames") && j["frames"].is_array())
      for (const auto& frame : j["frames"]) {
        SpriteOptions options = defaults;
        std::string sprite = frame.is_string() ? frame.get<std::string>() : std::string();
        if (frame.is_object()) {
          sprite = frame.value("sprite", std::string());
          options.pixelsPerUnit = frame.value("pixelsPerUnit", options.pixelsPerUnit);
          if (frame.contains("pivot")) ReadVector2(frame["pivot"], options.pivot);
        }
        // A skipped frame leaves no gap: later frames move up by one, and the length worked out
        // below is one frame shorter.
        if (sprite.empty()) {
          Warn("has a frame without a sprite in clip '" + name + "'");
          continue;
        }
        clip->frames.push_back(resolver_(sprite, options));
      }
    // Six frames at 12 per second give 0.5 s; a curve whose last key is at 0.8 stretches that to
    // 0.8, so that it plays to its end.
    float length = static_cast<float>(clip->frames.size()) / clip->frameRate;
    if (j.contains("curves") && j["curves"].is_array())
      for (const auto& c : j["curves"]) {
        AnimationCurve curve;
        if (ReadCurve(name, c, curve)) {
          // back() is the latest key, since ReadCurve sorts the keys and refuses a curve without
          // any.
          length = std::max(length, curve.keys.back().time);
          clip->curves.push_back(std::move(curve));
        }
      }
    if (j.contains("events") && j["events"].is_array())
      for (const auto& e : j["events"]) {
        const std::string function = e.is_object() ? e.value("function", std::string()) : std::string();
        if (function.empty() || !e.contains("time") || !e["time"].is_number()) {
          Warn("has an event without a time or a function in clip '" + name + "'");
          continue;
        }
        clip->events.push_back({e["time"].get<float>(), function});
      }
    // The animator calls events in list order, so they must be sorted by time; the stable sort
    // keeps events of equal time in the order of the data.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // A given length replaces the worked-out one, whether shorter or longer.
    clip->length = j.contains("length") && j["length"].is_number() ? j["length"].get<float>() : length;
    return clip;
  }

  // Fills `curve` and returns true, or logs the reason and returns false, in which case the caller
  // drops it.
  bool ReadCurve(const std::string& clip, const nlohmann::json& c, AnimationCurve& curve) {
    static const std::map<std::string, AnimatedProperty> kProperties = {
        {"localPosition.x", AnimatedProperty::PositionX},
        {"localPosition.y", AnimatedProperty::PositionY},
        {"localPosition.z", AnimatedProperty::PositionZ},
        {"localScale.x", AnimatedProperty::ScaleX},
        {"localScale.y", AnimatedProperty::ScaleY},
        {"localScale.z", AnimatedProperty::ScaleZ},
        {"localRotation", AnimatedProperty::Rotation},
        {"color.r", AnimatedProperty::ColorR},
        {"color.g", AnimatedProperty::ColorG},
        {"color.b", AnimatedProperty::ColorB},
        {"color.a", AnimatedProperty::ColorA}};
    const std::string property = c.is_object() ? c.value("property", std::string()) : std::string();
    const auto it = kProperties.find(property);
    // This also catches an entry that is not an object, since its property is empty; the value()
    // call below would throw on one.
    if (it == kProperties.end()) {
      Warn("has a curve on an unknown property '" + property + "' in clip '" + clip + "'");
      return false;
    }
    curve.property = it->second;
    curve.path = c.value("path", std::string());
    if (c.contains("keys") && c["keys"].is_array())
      for (const auto& k : c["keys"]) {
        Vector2 key;
        // The pair is [time, value]. A key of another form is passed over without a warning.
        if (ReadVector2(k, key)) curve.keys.push_back({key.x, key.y});
      }
    if (curve.keys.empty()) {
      Warn("has a curve without [time, value] keys in clip '" + clip + "'");
      return false;
    }
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const AnimationCurve::Key& a, const AnimationCurve::Key& b) { return a.time < b.time; });
    return true;
  }

  // The name is checked against the states read so far, so the first of two equal names stays.
  void ReadState(const nlohmann::json& s, const std::map<std::string, std::shared_ptr<const AnimationClip>>& clips) {
    AnimatorController::State state;
    state.name = s.is_object() ? s.value("name", std::string()) : std::string();
    if (state.name.empty() || out_.FindState(state.name) >= 0) {
      Warn("has a state without a name or twice named '" + state.name + "'");
      return;
    }
    const std::string clip = s.value("clip", std::string());
    if (!clip.empty()) {
      const auto it = clips.find(clip);
      // The state is kept without a clip, so transitions to and from it still work; the animator
      // just leaves the picture alone.
      if (it == clips.end())
        Warn("has a state '" + state.name + "' playing a clip '" + clip + "' it does not have");
      else
        state.clip = it->second;
    }
    state.speed = s.value("speed", 1.0f);
    out_.states_.push_back(std::move(state));
  }

  void ReadTransition(const nlohmann::json& t) {
    if (!t.is_object()) return;
    AnimatorController::Transition transition;
    // A missing "from" means any state.
    const std::string from = t.value("from", std::string("any"));
    const std::string to = t.value("to", std::string());
    transition.from = from == "any" ? -1 : out_.FindState(from);
    transition.to = out_.FindState(to);
    // FindState also gives -1 for an unknown name, the same number that stands for any state. The
    // text has to be checked too, or a misspelt source would turn into a transition from
    // everywhere.
    if ((from != "any" && transition.from < 0) || transition.to < 0) {
      Warn("has a transition from '" + from + "' to '" + to + "' between states it does not have");
      return;
    }
    if (t.contains("exitTime") && t["exitTime"].is_number()) {
      // Being present is what counts: an exit time of 0 is still an exit time.
      transition.hasExitTime = true;
      transition.exitTime = t["exitTime"].get<float>();
    }
    transition.canTransitionToSelf = t.value("canTransitionToSelf", false);
    if (t.contains("conditions") && t["conditions"].is_array())
      for (const auto& c : t["conditions"]) {
        AnimatorController::Condition condition;
        // The whole transition goes, not just the condition: with one condition fewer it would be
        // taken more easily than the data asks.
        if (!ReadCondition(c, condition)) {
          Warn("has a transition from '" + from + "' to '" + to + "' with a bad condition " + c.dump() + "; skipped");
          return;
        }
        transition.conditions.push_back(condition);
      }
    // The order of the data is kept because the animator takes the first transition that holds.
    out_.transitions_.push_back(std::move(transition));
  }

  // Checks here what the animator relies on when it tests conditions without further checks: a
  // valid parameter index and a mode that suits the type. A missing mode means "if".
  bool ReadCondition(const nlohmann::json& c, AnimatorController::Condition& condition) const {
    using Mode = AnimatorController::ConditionMode;
    static const std::map<std::string, Mode> kModes = {{"if", Mode::If},           {"ifNot", Mode::IfNot},
                                                       {"greater", Mode::Greater}, {"less", Mode::Less},
                                                       {"equals", Mode::Equals},   {"notEqual", Mode::NotEqual}};
    if (!c.is_object()) return false;
    condition.parameter = out_.FindParameter(c.value("parameter", std::string()));
    const auto mode = kModes.find(c.value("mode", std::string("if")));
    // Must come before the parameter's type is read, as -1 is no index.
    if (condition.parameter < 0 || mode == kModes.end()) return false;
    condition.mode = mode->second;
    condition.threshold = c.value("threshold", 0.0f);
    const auto type = out_.parameters_[static_cast<std::size_t>(condition.parameter)].type;
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    const bool test = condition.mode == Mode::If || condition.mode == Mode::IfNot;
    // Flags are tested with if / ifNot; numbers are compared (an int may also be tested for equality).
    if (flag != test) return false;
    // Equality is tested on the int field of a value, which SetFloat does not write.
    if (type == AnimatorParameterType::Float && (condition.mode == Mode::Equals || condition.mode == Mode::NotEqual))
      return false;
    return true;
  }

  AnimatorController& out_;
  const std::string& source_;
  const SpriteResolver& resolver_;
};

// Returns nullptr when the file cannot be read or its data is refused. The cache goes by the path
// exactly as given, so two spellings of one path are read separately.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path,
                                                                   const SpriteResolver& resolver) {
  // Every copy of a pooled object wakes with the same controller: read each file once while anyone holds it
  // (a controller is never changed once read). A given resolver may name other sprites, so it reads anew.
  static std::map<std::string, std::weak_ptr<const AnimatorController>> loaded;
  // lock() gives nullptr once the last holder has let go, and the file is then read again.
  if (!resolver)
    if (auto it = loaded.find(path); it != loaded.end())
      if (auto controller = it->second.lock()) return controller;
  const std::optional<Json> json = ReadJsonFile(path, path, "the animator has no controller");
  if (!json) return nullptr;
  // Not put in the cache, or later callers without a resolver would get this one's sprites.
  if (resolver) return FromJson(*json, path, resolver);
  // Sprite names are relative to the controller's own folder: "hero.png" named in "anim/run.json"
  // is loaded from "anim/hero.png".
  auto controller = FromJson(*json, path, SpritesUnder(std::filesystem::path(path).parent_path().string()));
  // Held weakly, so the cache alone keeps no controller or sprite in memory. A refused file stores
  // nullptr and is tried again on the next call.
  loaded[path] = controller;
  return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                       const std::string& name,
                                                                       const SpriteResolver& resolver) {
  auto controller = std::make_shared<AnimatorController>();
  controller->name_ = name;
  // Without a resolver, names are relative to the working directory. The local copy lives until
  // the reader is done with it.
  const SpriteResolver fallback = resolver ? resolver : SpritesUnder(".");
  try {
    AnimatorControllerReader(*controller, name, fallback).Read(json);
  } catch (const nlohmann::json::exception& error) {
    // A member of another type than the reader takes ("spritePath": 5): the file is refused, not the game.
    Log::Error("animation: ", name, ": cannot be read: ", ShortForLog(error.what(), 200));
    // What was read before the error is thrown away with the controller, so no caller sees a
    // half-filled one.
    return nullptr;
  }
  return controller;
}

SpriteResolver AnimatorController::SpritesUnder(const std::string& root) {
  // The folder is captured by value, as the resolver is used after this call has returned.
  return [root](const std::string& name, const SpriteOptions& options) {
    return Sprite::Load((std::filesystem::path(root) / name).string(), options);
  };
}

// Gives the index, or -1 for an unknown name. The animator's setters and getters search here on
// each call.
int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Gives the index that transitions and animators use for the state, or -1.
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace dw
