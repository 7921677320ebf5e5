#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "AssetRef.hpp"
#include "EnumNames.hpp"
#include "FieldContext.hpp"
#include "platform/engine/DataFile.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/engine/Scene.hpp"

// A type lists its serialised fields once, in a member template that calls the visitor with each field's name:
//
//   template <class V> void Fields(V& v) { v("speed", speed); v("target", target); v("clip", clip); }
//
// The same list reads the type from JSON (data files, saves), writes it back, and lets Instantiate re-point
// the type's object references at the copy (DASHWELL_FIELD_REFS). Enumerations are stored by name
// (DASHWELL_ENUM_NAMES), references to objects of the same file by path, references to assets by name.

namespace dw {

class JsonFieldReader;

/// A type that lists its serialised fields with a `Fields` member template.
template <class T>
concept HasFields = requires(T& t, JsonFieldReader& reader) {
  t.Fields(reader);
};

/// The JSON kind of a value, for log lines ("a string", "an array").
const char* JsonKind(const Json& value);

/// Reads one member per field from a JSON object; members of the wrong kind are logged and leave the field
/// at its default.
class JsonFieldReader {
 public:
  JsonFieldReader(const Json& object, FieldContext& context) : object_(object), context_(context) {}

  template <class T>
  void operator()(const char* name, T& value);
  /// Logs the object's members that no field of `record` claimed.
  template <class T>
  void ReportUnknownMembers(T& record);

 private:
  const Json& object_;
  FieldContext& context_;
  std::size_t matched_ = 0;
};

/// Writes one member per field into a JSON object.
class JsonFieldWriter {
 public:
  JsonFieldWriter(Json& object, FieldContext& context) : object_(object), context_(context) {}
  template <class T>
  void operator()(const char* name, const T& value);

 private:
  Json& object_;
  FieldContext& context_;
};

/// Collects the declared field names (to tell unknown members apart).
class FieldNameCollector {
 public:
  template <class T>
  void operator()(const char* name, const T&) {
    names.push_back(name);
  }
  std::vector<std::string_view> names;
};

/// Hands every object reference among the fields to a RefVisitor (nested records and lists included).
class RefFieldWalker {
 public:
  explicit RefFieldWalker(RefVisitor& visitor) : visitor_(visitor) {}
  template <class T>
  void operator()(const char*, T& value);

 private:
  RefVisitor& visitor_;
};

/// Re-points the object references among `self`'s fields (what Component::VisitRefs must do).
template <class T>
void VisitFieldRefs(T& self, RefVisitor& visitor) {
  RefFieldWalker walker(visitor);
  self.Fields(walker);
}

/// Put in the public section of a component that has a `Fields` list: Instantiate then re-points its
/// references into the copied tree, with no second list to keep in step.
#define DASHWELL_FIELD_REFS \
  void VisitRefs(::dw::RefVisitor& visitor) override { ::dw::VisitFieldRefs(*this, visitor); }

// Reading. Each overload leaves `out` unchanged and logs through the context when the value does not fit.
void ReadValue(const Json& in, bool& out, FieldContext& context);
void ReadValue(const Json& in, std::string& out, FieldContext& context);
void ReadValue(const Json& in, float& out, FieldContext& context);
void ReadValue(const Json& in, double& out, FieldContext& context);
void ReadValue(const Json& in, Vector2& out, FieldContext& context);
void ReadValue(const Json& in, Vector3& out, FieldContext& context);
void ReadValue(const Json& in, Color& out, FieldContext& context);
void ReadValue(const Json& in, Json& out, FieldContext& context);
bool ReadInteger(const Json& in, long long minimum, unsigned long long maximum, long long& out, FieldContext& context);

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void ReadValue(const Json& in, T& out,
                                                                           FieldContext& context) {
  long long v = 0;
  if (ReadInteger(in, static_cast<long long>(std::numeric_limits<T>::min()),
                  static_cast<unsigned long long>(std::numeric_limits<T>::max()), v, context))
    out = static_cast<T>(v);
}

template <class E>
requires std::is_enum_v<E>
void ReadValue(const Json& in, E& out, FieldContext& context) {
  if constexpr (NamedEnum<E>) {
    if (in.is_string()) {
      const std::string& name = in.get_ref<const std::string&>();
      if (auto value = EnumFromName<E>(name))
        out = *value;
      else
        context.Error("'" + ShortForLog(name) + "' is not one of the names of this enumeration");
      return;
    }
    if (in.is_number_integer()) {
      if (auto value = EnumFromNumber<E>(in.get<long long>()))
        out = *value;
      else
        context.Error("value " + in.dump() + " is not one of this enumeration's");
      return;
    }
    context.Error(std::string("expected a name, got ") + JsonKind(in));
  } else {
    using U = std::underlying_type_t<E>;
    U v{};
    const int before = context.errorCount();
    ReadValue(in, v, context);
    if (context.errorCount() == before) out = static_cast<E>(v);
  }
}

template <class T>
void ReadValue(const Json& in, std::vector<T>& out, FieldContext& context) {
  if (!in.is_array()) {
    context.Error(std::string("expected an array, got ") + JsonKind(in));
    return;
  }
  out.clear();
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    FieldContext::Scope scope(context, static_cast<int>(i));
    T element{};
    ReadValue(in[i], element, context);
    out.push_back(std::move(element));
  }
}

template <class T, std::size_t N>
void ReadValue(const Json& in, std::array<T, N>& out, FieldContext& context) {
  if (!in.is_array() || in.size() != N) {
    context.Error("expected an array of " + std::to_string(N) + ", got " +
                  (in.is_array() ? "an array of " + std::to_string(in.size()) : std::string(JsonKind(in))));
    return;
  }
  for (std::size_t i = 0; i < N; ++i) {
    FieldContext::Scope scope(context, static_cast<int>(i));
    ReadValue(in[i], out[i], context);
  }
}

template <class T>
void ReadValue(const Json& in, std::map<std::string, T>& out, FieldContext& context) {
  if (!in.is_object()) {
    context.Error(std::string("expected an object, got ") + JsonKind(in));
    return;
  }
  out.clear();
  for (auto it = in.begin(); it != in.end(); ++it) {
    FieldContext::Scope scope(context, it.key());
    T element{};
    ReadValue(it.value(), element, context);
    out.emplace(it.key(), std::move(element));
  }
}

template <class T>
void ReadValue(const Json& in, std::optional<T>& out, FieldContext& context) {
  if (in.is_null()) {
    out.reset();
    return;
  }
  T value{};
  ReadValue(in, value, context);
  out = std::move(value);
}

template <class T>
void ReadValue(const Json& in, Ref<T>& out, FieldContext& context) {
  if (in.is_null()) {
    out.Reset();
    return;
  }
  if (!in.is_string()) {
    context.Error(std::string("expected an object path, got ") + JsonKind(in));
    return;
  }
  if (!context.findObject) {
    context.Error("references to objects can only be made in scene and prefab files");
    return;
  }
  const std::string& path = in.get_ref<const std::string&>();
  GameObject* object = context.findObject(path);
  if (!object) {
    context.Error("no object at path '" + ShortForLog(path) + "'");
    out.Reset();
    return;
  }
  if constexpr (std::is_same_v<T, GameObject>) {
    out = Ref<GameObject>(object);
  } else {
    T* component = object->GetComponent<T>();
    if (!component) context.Error("the object at '" + ShortForLog(path) + "' has no component of the referenced type");
    out = Ref<T>(component);
  }
}

/// Loads the named asset for a field (defined with Resources, which may read other records in turn).
template <class T>
AssetRef<T> LoadAssetForField(const std::string& name, FieldContext& context);

template <class T>
void ReadValue(const Json& in, AssetRef<T>& out, FieldContext& context) {
  if (in.is_null()) {
    out = AssetRef<T>();
    return;
  }
  if (!in.is_string()) {
    context.Error(std::string("expected an asset name, got ") + JsonKind(in));
    return;
  }
  out = LoadAssetForField<T>(in.get_ref<const std::string&>(), context);
}

template <HasFields T>
void ReadValue(const Json& in, T& out, FieldContext& context) {
  if (!in.is_object()) {
    context.Error(std::string("expected an object, got ") + JsonKind(in));
    return;
  }
  JsonFieldReader reader(in, context);
  out.Fields(reader);
  reader.ReportUnknownMembers(out);
  if constexpr (requires { out.AfterRead(); }) out.AfterRead();
}

// Writing.
void WriteValue(Json& out, bool value, FieldContext& context);
void WriteValue(Json& out, const std::string& value, FieldContext& context);
void WriteValue(Json& out, float value, FieldContext& context);
void WriteValue(Json& out, double value, FieldContext& context);
void WriteValue(Json& out, Vector2 value, FieldContext& context);
void WriteValue(Json& out, Vector3 value, FieldContext& context);
void WriteValue(Json& out, Color value, FieldContext& context);
void WriteValue(Json& out, const Json& value, FieldContext& context);
void WriteObjectReference(Json& out, const Object* object, FieldContext& context);

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void WriteValue(Json& out, T value, FieldContext&) {
  out = value;
}

template <class E>
requires std::is_enum_v<E>
void WriteValue(Json& out, E value, FieldContext&) {
  if constexpr (NamedEnum<E>) {
    const std::string_view name = EnumToName(value);
    if (!name.empty()) {
      out = std::string(name);
      return;
    }
  }
  out = static_cast<std::underlying_type_t<E>>(value);
}

template <class T>
void WriteValue(Json& out, const std::vector<T>& values, FieldContext& context) {
  out = Json::array();
  for (std::size_t i = 0; i < values.size(); ++i) {
    FieldContext::Scope scope(context, static_cast<int>(i));
    Json element;
    if constexpr (std::is_same_v<T, bool>)
      WriteValue(element, static_cast<bool>(values[i]), context);
    else
      WriteValue(element, values[i], context);
    out.push_back(std::move(element));
  }
}

template <class T, std::size_t N>
void WriteValue(Json& out, const std::array<T, N>& values, FieldContext& context) {
  out = Json::array();
  for (std::size_t i = 0; i < N; ++i) {
    FieldContext::Scope scope(context, static_cast<int>(i));
    Json element;
    WriteValue(element, values[i], context);
    out.push_back(std::move(element));
  }
}

template <class T>
void WriteValue(Json& out, const std::map<std::string, T>& values, FieldContext& context) {
  out = Json::object();
  for (const auto& [key, value] : values) {
    FieldContext::Scope scope(context, key);
    WriteValue(out[key], value, context);
  }
}

template <class T>
void WriteValue(Json& out, const std::optional<T>& value, FieldContext& context) {
  if (value)
    WriteValue(out, *value, context);
  else
    out = nullptr;
}

template <class T>
void WriteValue(Json& out, const Ref<T>& ref, FieldContext& context) {
  WriteObjectReference(out, ref.Get(), context);
}

template <class T>
void WriteValue(Json& out, const AssetRef<T>& asset, FieldContext&) {
  if (asset.name().empty())
    out = nullptr;
  else
    out = asset.name();
}

template <HasFields T>
void WriteValue(Json& out, const T& record, FieldContext& context) {
  out = Json::object();
  // Fields() is one list for reading and writing, so it is not const; the writer only reads through it.
  T& self = const_cast<T&>(record);
  if constexpr (requires { self.BeforeWrite(); }) self.BeforeWrite();
  JsonFieldWriter writer(out, context);
  self.Fields(writer);
}

// Reference walking: only references and what can hold them are visited.
template <class T>
void VisitRefsIn(T&, RefVisitor&) {}
template <class T>
void VisitRefsIn(Ref<T>& ref, RefVisitor& visitor) {
  visitor(ref);
}
template <class T>
void VisitRefsIn(std::vector<T>& values, RefVisitor& visitor) {
  if constexpr (!std::is_same_v<T, bool>)
    for (T& value : values) VisitRefsIn(value, visitor);
}
template <class T, std::size_t N>
void VisitRefsIn(std::array<T, N>& values, RefVisitor& visitor) {
  for (T& value : values) VisitRefsIn(value, visitor);
}
template <class T>
void VisitRefsIn(std::map<std::string, T>& values, RefVisitor& visitor) {
  for (auto& entry : values) VisitRefsIn(entry.second, visitor);
}
template <class T>
void VisitRefsIn(std::optional<T>& value, RefVisitor& visitor) {
  if (value) VisitRefsIn(*value, visitor);
}
template <HasFields T>
void VisitRefsIn(T& record, RefVisitor& visitor) {
  VisitFieldRefs(record, visitor);
}

template <class T>
void JsonFieldReader::operator()(const char* name, T& value) {
  const auto it = object_.find(name);
  if (it == object_.end()) return;
  ++matched_;
  FieldContext::Scope scope(context_, name);
  ReadValue(*it, value, context_);
}

template <class T>
void JsonFieldReader::ReportUnknownMembers(T& record) {
  if (matched_ == object_.size()) return;
  FieldNameCollector collector;
  record.Fields(collector);
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    bool known = false;
    for (std::string_view n : collector.names) known = known || n == it.key();
    if (!known) context_.Unknown(it.key());
  }
}

template <class T>
void JsonFieldWriter::operator()(const char* name, const T& value) {
  FieldContext::Scope scope(context_, name);
  WriteValue(object_[name], value, context_);
}

template <class T>
void RefFieldWalker::operator()(const char*, T& value) {
  VisitRefsIn(value, visitor_);
}

/// Reads a whole value (a record, a list, a number...) from JSON; false if anything did not fit.
template <class T>
bool ReadJson(const Json& in, T& out, FieldContext& context) {
  const int before = context.errorCount();
  ReadValue(in, out, context);
  return context.errorCount() == before;
}

/// Writes a whole value to JSON.
template <class T>
Json WriteJson(const T& value, FieldContext& context) {
  Json out;
  WriteValue(out, value, context);
  return out;
}

}  // namespace dw

// Asset references load through Resources, whose record loader reads fields in turn: it comes last.
#include "Resources.hpp"
