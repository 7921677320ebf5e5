/*
 * Builds the text that tells a log reader where a bad value sits, from the source down to the
 * field, and counts errors and unknown members. The path segments come from the scopes open at
 * that moment, so a problem must be reported while its scope is alive.
 */
#include "FieldContext.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

namespace dw {

// Climbs from the object to its root, then joins the names in reverse.
std::string ObjectPath(const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const Transform* t = &object.transform(); t; t = t->parent()) chain.push_back(&t->gameObject());
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->name;
  }
  return path;
}

std::string FieldContext::FieldPath() const {
  std::string out;
  for (const Segment& s : path_) {
    // Named members carry index -1; the segments "points", 1 and "x" give "points[1].x".
    if (s.index >= 0) {
      out += '[' + std::to_string(s.index) + ']';
      continue;
    }
    if (!out.empty()) out += '.';
    out += s.name;
  }
  return out;
}

std::string FieldContext::Where() const {
  std::string detail;
  if (object) detail += "object '" + ObjectPath(*object) + "'";
  if (component) detail += std::string(detail.empty() ? "" : " ") + component;
  const std::string field = FieldPath();
  // A dot joins the field to a component, a space to an object alone.
  if (!field.empty()) detail += (component ? "." : detail.empty() ? "" : " ") + field;
  return detail.empty() ? source_ + ": " : source_ + ": " + detail + ": ";
}

void FieldContext::Error(std::string_view message) {
  ++errors_;
  Log::Error(Where(), message);
}

void FieldContext::Unknown(std::string_view member) {
  // Counted even when the log line is switched off.
  ++unknown_;
  if (reportUnknown) Log::Warning(Where(), "unknown field '", member, "' (ignored)");
}

}  // namespace dw
