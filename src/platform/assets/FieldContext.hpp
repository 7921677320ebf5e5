#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

class GameObject;

/// Where the fields being read or written come from, so each problem makes one log line that names the file,
/// the object, the component and the field; and how references to objects of the same file are resolved.
class FieldContext {
 public:
  explicit FieldContext(std::string source) : source_(std::move(source)) {}

  /// The file (or save key) the values come from, as log lines name it.
  [[nodiscard]] const std::string& source() const { return source_; }

  /// The object and component being read; named in log lines.
  const GameObject* object = nullptr;
  const char* component = nullptr;
  /// Members that no field claims are logged (data files) or ignored silently (saves written by other versions).
  bool reportUnknown = true;
  /// Finds an object of the same file by its path (unset outside scene and prefab files).
  std::function<GameObject*(std::string_view path)> findObject;
  /// The path under which an object of the written tree is referred to (unset outside scene and prefab files).
  std::function<std::optional<std::string>(const GameObject& object)> pathOf;

  /// Logs one problem with the current field and counts it.
  void Error(std::string_view message);
  /// Counts a problem already logged once elsewhere.
  void CountError() { ++errors_; }
  /// Logs (when reportUnknown) a member that no field claims and counts it.
  void Unknown(std::string_view member);
  [[nodiscard]] int errorCount() const { return errors_; }
  [[nodiscard]] int unknownCount() const { return unknown_; }
  /// "speed", "letters[2].name": the field currently visited.
  [[nodiscard]] std::string FieldPath() const;

  /// Enters a named member or an array element for the lifetime of the scope.
  class Scope {
   public:
    Scope(FieldContext& context, std::string_view name) : context_(context) { context.path_.push_back({name, -1}); }
    Scope(FieldContext& context, int index) : context_(context) { context.path_.push_back({{}, index}); }
    ~Scope() { context_.path_.pop_back(); }
    Scope(const Scope&) = delete;

   private:
    FieldContext& context_;
  };

 private:
  struct Segment {
    std::string_view name;
    int index;
  };
  [[nodiscard]] std::string Where() const;

  std::string source_;
  std::vector<Segment> path_;
  int errors_ = 0;
  int unknown_ = 0;
};

/// "Root/Child/Leaf": the names from the object's root down to it.
std::string ObjectPath(const GameObject& object);

}  // namespace dw
