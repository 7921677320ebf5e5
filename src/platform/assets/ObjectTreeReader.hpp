#pragma once
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AssetRef.hpp"
#include "Fields.hpp"
#include "platform/engine/Scene.hpp"

namespace dw {

class Prefab;
struct ComponentType;

/// How a file's references name its objects: a scene by a path from one of its top objects
/// ("Player/Model"), a prefab by a path below its root ("Model"; "." is the root itself).
enum class ObjectPaths { FromTop, BelowRoot };

/// Builds asleep objects from the object nodes of a scene or prefab file:
///   {"name", "tag", "layer", "active", "transform": {"position", "rotation", "scale"},
///    "components": [{"type", "enabled", "fields": {...}}], "children": [...]}
/// or a placed prefab: {"prefab": "Name", and any of "name", "tag", "layer", "active", "transform"}.
/// Fields are read once every object exists, so a reference can name any object of the file. Anything
/// malformed is logged with the file, the object and the field, and skipped.
class ObjectTreeReader {
 public:
  ObjectTreeReader(Scene& scene, std::string file, ObjectPaths paths);
  ~ObjectTreeReader();
  ObjectTreeReader(const ObjectTreeReader&) = delete;

  /// The objects and components of `node` and below: the work Build and ReadFields will do for it.
  static std::size_t CountWork(const Json& node);
  /// Creates the object of `node` and everything below it, asleep, at the top of the file (or under
  /// `parent`). `node` must outlive ReadFields. Returns nullptr for a node that is not an object.
  GameObject* Build(const Json& node, Transform* parent = nullptr);
  /// Reads the fields of up to `budget` created components; returns how many it read.
  std::size_t ReadFields(std::size_t budget = std::numeric_limits<std::size_t>::max());
  [[nodiscard]] bool fieldsPending() const { return next_ < pending_.size(); }
  /// Components created so far (each has its fields read once).
  [[nodiscard]] std::size_t componentCount() const { return pending_.size(); }
  /// The objects built at the top of the file, in file order.
  [[nodiscard]] std::vector<GameObject*> tops() const;

  /// Lets "layer" be given by name; the physics layer table answers. Without it only numbers are accepted.
  static void SetLayerResolver(std::function<std::optional<int>(std::string_view)> resolver);

 private:
  struct PathScope {
    ObjectPaths paths;
    std::string file;
    std::vector<Ref<GameObject>> tops;
    // The first top of each name, made on the first lookup (a scene has many tops and many references).
    std::unordered_map<std::string, GameObject*> topsByName;
  };
  struct Pending {
    Ref<Component> component;
    const Json* fields;
    const ComponentType* type;
    std::size_t scope;
  };

  GameObject* BuildNode(const Json& node, Transform* parent, std::size_t scope);
  GameObject* BuildPrefabInstance(const Json& node, Transform* parent, std::size_t scope);
  void ReadObjectMembers(const Json& node, GameObject& object, FieldContext& context);
  void BuildComponents(const Json& components, GameObject& object, std::size_t scope, FieldContext& context);
  GameObject* Resolve(std::size_t scope, std::string_view path);

  Scene& scene_;
  std::vector<PathScope> scopes_;
  std::vector<Pending> pending_;
  std::size_t next_ = 0;
  // Placed prefabs: their parsed files must live as long as the fields still to read point into them.
  std::vector<AssetRef<Prefab>> placed_;
};

}  // namespace dw
