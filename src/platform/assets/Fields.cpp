/*
 * Converts single JSON values to and from booleans, text, numbers, vectors and colours; the
 * templates in the header break records and lists down until they reach these overloads. A reader
 * reports failure only through the context's error count, which ReadJson compares before and
 * after, so a rejecting branch has to call Error. The bool-returning helpers log the problem
 * themselves, and their callers just skip the assignment. Writers produce forms that the matching
 * readers accept, with object references stored as paths or null.
 */
#include "Fields.hpp"

#include <cmath>

namespace dw {
namespace {
bool ReadNumber(const Json& in, float& out, FieldContext& context) {
  if (!in.is_number()) {
    context.Error(std::string("expected a number, got ") + JsonKind(in));
    return false;
  }
  out = in.get<float>();
  return true;
}

// Fills up to `maximum` floats from an array, or from an object keyed by the single letters in
// `names`. `values` must point to four floats whatever `maximum` is, because all four are copied,
// and the caller presets them: what the input omits keeps its preset. `minimum` binds arrays only;
// an object may name any subset, even none.
bool ReadFloats(const Json& in, float* values, std::size_t minimum, std::size_t maximum, const char* names,
                FieldContext& context) {
  if (in.is_array()) {
    if (in.size() < minimum || in.size() > maximum) {
      context.Error("expected " + std::to_string(minimum) +
                    (minimum == maximum ? "" : " to " + std::to_string(maximum)) + " numbers, got " +
                    std::to_string(in.size()));
      return false;
    }
    // Works on a copy, so a bad element halfway through leaves `values` untouched.
    float read[4] = {values[0], values[1], values[2], values[3]};
    for (std::size_t i = 0; i < in.size(); ++i)
      if (!ReadNumber(in[i], read[i], context)) return false;
    for (std::size_t i = 0; i < maximum; ++i) values[i] = read[i];
    return true;
  }
  if (in.is_object()) {
    float read[4] = {values[0], values[1], values[2], values[3]};
    std::size_t claimed = 0;
    for (std::size_t i = 0; i < maximum; ++i) {
      const std::string key(1, names[i]);
      auto it = in.find(key);
      if (it == in.end()) continue;
      ++claimed;
      FieldContext::Scope scope(context, std::string_view(&names[i], 1));
      if (!ReadNumber(*it, read[i], context)) return false;
    }
    // Keys are unique, so equal counts mean no foreign member. With "xy", {"x":1,"w":2} claims 1
    // of 2 and is refused.
    if (claimed != in.size()) {
      context.Error("expected only the members " + std::string(names, maximum) + " (one letter each)");
      return false;
    }
    for (std::size_t i = 0; i < maximum; ++i) values[i] = read[i];
    return true;
  }
  context.Error(std::string("expected an array of numbers, got ") + JsonKind(in));
  return false;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

const char* JsonKind(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "a whole number";
    case Json::value_t::number_float: return "a number";
    // Binary and discarded values end up here.
    default: return "an unreadable value";
  }
}

void ReadValue(const Json& in, bool& out, FieldContext& context) {
  if (in.is_boolean())
    out = in.get<bool>();
  else
    context.Error(std::string("expected true or false, got ") + JsonKind(in));
}

void ReadValue(const Json& in, std::string& out, FieldContext& context) {
  if (in.is_string())
    out = in.get_ref<const std::string&>();
  else
    context.Error(std::string("expected a string, got ") + JsonKind(in));
}

void ReadValue(const Json& in, float& out, FieldContext& context) {
  float v = 0.0f;
  if (!ReadNumber(in, v, context)) return;
  // A number such as 1e39 fits a double but turns infinite as a float.
  if (!std::isfinite(v)) {
    context.Error("the number " + in.dump() + " does not fit");
    return;
  }
  out = v;
}

void ReadValue(const Json& in, double& out, FieldContext& context) {
  if (in.is_number())
    out = in.get<double>();
  else
    context.Error(std::string("expected a number, got ") + JsonKind(in));
}

// `minimum` must not be above zero, since the unsigned branch doesn't check it. That branch comes
// first because is_number_integer is also true for unsigned values.
bool ReadInteger(const Json& in, long long minimum, unsigned long long maximum, long long& out, FieldContext& context) {
  if (in.is_number_unsigned()) {
    const auto v = in.get<unsigned long long>();
    if (v > maximum) {
      context.Error("the number " + in.dump() + " is out of range");
      return false;
    }
    // Values above the signed range wrap to negative here, and the caller's cast back to its
    // unsigned type restores them: 18446744073709551615 travels as -1.
    out = static_cast<long long>(v);
    return true;
  }
  if (in.is_number_integer()) {
    const auto v = in.get<long long>();
    // The sign test keeps a negative number from becoming a huge unsigned one in the comparison
    // with `maximum`.
    if (v < minimum || (v > 0 && static_cast<unsigned long long>(v) > maximum)) {
      context.Error("the number " + in.dump() + " is out of range");
      return false;
    }
    out = v;
    return true;
  }
  if (in.is_number_float()) {
    const double v = in.get<double>();
    // Accepts 4.0 as 4 but refuses 4.5.
    if (std::floor(v) == v && v >= static_cast<double>(minimum) && v <= static_cast<double>(maximum)) {
      out = static_cast<long long>(v);
      return true;
    }
    context.Error("expected a whole number, got " + in.dump());
    return false;
  }
  context.Error(std::string("expected a whole number, got ") + JsonKind(in));
  return false;
}

void ReadValue(const Json& in, Vector2& out, FieldContext& context) {
  float v[4] = {out.x, out.y, 0.0f, 0.0f};
  if (ReadFloats(in, v, 2, 2, "xy", context)) out = {v[0], v[1]};
}

void ReadValue(const Json& in, Vector3& out, FieldContext& context) {
  float v[4] = {out.x, out.y, out.z, 0.0f};
  // Two numbers are enough: [1, 2] sets x and y and keeps the current z.
  if (ReadFloats(in, v, 2, 3, "xyz", context)) out = {v[0], v[1], v[2]};
}

void ReadValue(const Json& in, Color& out, FieldContext& context) {
  if (in.is_string()) {
    // "#rrggbb" or "#rrggbbaa"
    const std::string& s = in.get_ref<const std::string&>();
    float channels[4] = {0, 0, 0, 1};
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
      context.Error("'" + ShortForLog(s) + "' is not a colour (#rrggbb or #rrggbbaa)");
      return;
    }
    // Seven characters give three channels and nine give four; without the fourth, alpha stays 1.
    // In "#ff8000", channel 1 reads "80", which is 128 / 255, about 0.502.
    for (std::size_t c = 0; c < (s.size() - 1) / 2; ++c) {
      const int hi = HexDigit(s[1 + 2 * c]), lo = HexDigit(s[2 + 2 * c]);
      if (hi < 0 || lo < 0) {
        context.Error("'" + ShortForLog(s) + "' is not a colour (#rrggbb or #rrggbbaa)");
        return;
      }
      channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return;
  }
  // Alpha starts at 1 rather than at its current value, so a colour given without it becomes
  // opaque.
  float v[4] = {out.r, out.g, out.b, 1.0f};
  if (ReadFloats(in, v, 3, 4, "rgba", context)) out = {v[0], v[1], v[2], v[3]};
}

void ReadValue(const Json& in, Json& out, FieldContext&) { out = in; }

void WriteValue(Json& out, bool value, FieldContext&) { out = value; }
void WriteValue(Json& out, const std::string& value, FieldContext&) { out = value; }
void WriteValue(Json& out, float value, FieldContext&) { out = value; }
void WriteValue(Json& out, double value, FieldContext&) { out = value; }
void WriteValue(Json& out, Vector2 value, FieldContext&) { out = Json::array({value.x, value.y}); }
void WriteValue(Json& out, Vector3 value, FieldContext&) { out = Json::array({value.x, value.y, value.z}); }
void WriteValue(Json& out, Color value, FieldContext&) { out = Json::array({value.r, value.g, value.b, value.a}); }
void WriteValue(Json& out, const Json& value, FieldContext&) { out = value; }

void WriteObjectReference(Json& out, const Object* object, FieldContext& context) {
  // Null is the result of every early return and failure below, and reads back as an empty
  // reference.
  out = nullptr;
  if (!object) return;
  const GameObject* target = dynamic_cast<const GameObject*>(object);
  // A component is stored as its owner's path; reading finds it again by asking that object for
  // the field's component type.
  if (!target)
    if (const auto* component = dynamic_cast<const Component*>(object)) target = component->owner();
  if (!target) return;
  if (!context.pathOf) {
    context.Error("references to objects can only be written in scene and prefab files");
    return;
  }
  if (auto path = context.pathOf(*target))
    out = *path;
  else
    context.Error("the referenced object '" + ObjectPath(*target) + "' is not part of the written objects");
}

}  // namespace dw
