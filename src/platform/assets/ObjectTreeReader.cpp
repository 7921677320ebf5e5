/*
 * Turns the parsed JSON of a scene or prefab file into dormant objects in two passes. Build walks
 * the nodes, creates the objects, attaches their components and queues each component with a
 * pointer to its unread fields. ReadFields then works through that queue, in one call or several,
 * so a reference can reach an object created later in the walk. A placed prefab that loads gets
 * its own entry in scopes_, holding the file name for error lines and the root its paths start
 * from. The JSON passed to Build must stay alive and unchanged until the queue is done.
 */
#include "ObjectTreeReader.hpp"

#include "ComponentRegistry.hpp"
#include "Prefab.hpp"
#include "Resources.hpp"

namespace dw {
namespace {
// One resolver serves all readers. It is a function-local static, so it exists from the first call
// on and is empty until SetLayerResolver fills it.
std::function<std::optional<int>(std::string_view)>& LayerResolver() {
  static std::function<std::optional<int>(std::string_view)> resolver;
  return resolver;
}

bool IsOneOf(const std::string& key, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (key == n) return true;
  return false;
}

// Each part starts from the transform's current value, so a member the file leaves out keeps it.
// For a placed prefab that is the value the prefab's own file gave.
void ReadTransform(const Json& in, Transform& transform, FieldContext& context) {
  FieldContext::Scope scope(context, "transform");
  if (!in.is_object()) {
    context.Error(std::string("expected an object, got ") + JsonKind(in));
    return;
  }
  for (auto it = in.begin(); it != in.end(); ++it) {
    FieldContext::Scope member(context, it.key());
    if (it.key() == "position") {
      Vector3 p = transform.localPosition();
      ReadValue(it.value(), p, context);
      transform.SetLocalPosition(p);
    } else if (it.key() == "rotation") {
      float r = transform.localRotation();
      ReadValue(it.value(), r, context);
      transform.SetLocalRotation(r);
    } else if (it.key() == "scale") {
      Vector3 s = transform.localScale();
      ReadValue(it.value(), s, context);
      transform.SetLocalScale(s);
    } else {
      context.Error("unknown member (position, rotation and scale are known)");
    }
  }
}
}  // namespace

// Entry 0 of scopes_ stands for the file itself; entries for placed prefabs follow it.
ObjectTreeReader::ObjectTreeReader(Scene& scene, std::string file, ObjectPaths paths) : scene_(scene) {
  scopes_.push_back({paths, std::move(file), {}, {}});
}

ObjectTreeReader::~ObjectTreeReader() = default;

void ObjectTreeReader::SetLayerResolver(std::function<std::optional<int>(std::string_view)> resolver) {
  LayerResolver() = std::move(resolver);
}

// A node counts one for itself and one per entry of its components array, then adds its children.
// A node with two components and one bare child gives 1 + 2 + 1 = 4. A node that is not an object
// counts 0, as nothing is built for it.
std::size_t ObjectTreeReader::CountWork(const Json& node) {
  if (!node.is_object()) return 0;
  std::size_t work = 1;
  if (auto it = node.find("components"); it != node.end() && it->is_array()) work += it->size();
  if (auto it = node.find("children"); it != node.end() && it->is_array())
    for (const Json& child : *it) work += CountWork(child);
  return work;
}

GameObject* ObjectTreeReader::Build(const Json& node, Transform* parent) {
  GameObject* object = BuildNode(node, parent, 0);
  // Only objects without a parent are tops of the file. The name table is emptied because it was
  // made from the earlier tops and would not find the new one; Resolve makes it again when needed.
  if (object && !parent) {
    scopes_[0].tops.emplace_back(object);
    scopes_[0].topsByName.clear();
  }
  return object;
}

std::vector<GameObject*> ObjectTreeReader::tops() const {
  std::vector<GameObject*> out;
  for (const Ref<GameObject>& top : scopes_[0].tops)
    if (GameObject* object = top.Get()) out.push_back(object);
  return out;
}

GameObject* ObjectTreeReader::BuildNode(const Json& node, Transform* parent, std::size_t scope) {
  FieldContext context(scopes_[scope].file);
  // Until the node's own object exists, errors are reported against the parent.
  if (parent) context.object = &parent->gameObject();
  if (!node.is_object()) {
    context.Error(std::string("expected an object node, got ") + JsonKind(node));
    return nullptr;
  }
  // A placed prefab must branch off before an object is created here, since its root is created
  // from the prefab's own source.
  if (node.contains("prefab")) return BuildPrefabInstance(node, parent, scope);

  std::string name = "GameObject";
  if (auto it = node.find("name"); it != node.end()) {
    FieldContext::Scope member(context, "name");
    ReadValue(*it, name, context);
  }
  GameObject& object = scene_.CreateDormantObject(std::move(name), parent);
  context.object = &object;
  ReadObjectMembers(node, object, context);
  // Components are queued before the children are built, so ReadFields reaches an object's
  // components before those of its children.
  if (auto it = node.find("components"); it != node.end()) BuildComponents(*it, object, scope, context);
  if (auto it = node.find("children"); it != node.end()) {
    FieldContext::Scope member(context, "children");
    if (!it->is_array()) {
      context.Error(std::string("expected an array, got ") + JsonKind(*it));
    } else {
      for (const Json& child : *it) BuildNode(child, &object.transform(), scope);
    }
  }
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!IsOneOf(it.key(), {"name", "tag", "layer", "active", "transform", "components", "children"}))
      context.Unknown(it.key());
  return &object;
}

void ObjectTreeReader::ReadObjectMembers(const Json& node, GameObject& object, FieldContext& context) {
  if (auto it = node.find("tag"); it != node.end()) {
    FieldContext::Scope member(context, "tag");
    ReadValue(*it, object.tag, context);
  }
  if (auto it = node.find("layer"); it != node.end()) {
    FieldContext::Scope member(context, "layer");
    int layer = object.layer();
    if (it->is_string()) {
      const auto& resolver = LayerResolver();
      // With no resolver set, any layer name counts as unknown: the error is logged and the object
      // keeps the layer it had.
      std::optional<int> named = resolver ? resolver(it->get_ref<const std::string&>()) : std::nullopt;
      if (named)
        layer = *named;
      else
        context.Error("unknown layer '" + ShortForLog(it->get<std::string>()) + "'");
    } else {
      ReadValue(*it, layer, context);
    }
    object.SetLayer(layer);
  }
  if (auto it = node.find("active"); it != node.end()) {
    FieldContext::Scope member(context, "active");
    bool active = object.activeFlag();
    ReadValue(*it, active, context);
    object.SetActive(active);
  }
  if (auto it = node.find("transform"); it != node.end()) ReadTransform(*it, object.transform(), context);
}

// Creates and attaches the components but leaves their fields unread. A malformed entry or an
// unknown type is logged and skipped, and the entries after it are still built.
void ObjectTreeReader::BuildComponents(const Json& components, GameObject& object, std::size_t scope,
                                       FieldContext& context) {
  FieldContext::Scope member(context, "components");
  if (!components.is_array()) {
    context.Error(std::string("expected an array, got ") + JsonKind(components));
    return;
  }
  for (std::size_t i = 0; i < components.size(); ++i) {
    FieldContext::Scope element(context, static_cast<int>(i));
    const Json& node = components[i];
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
      context.Error("expected {\"type\": name, \"fields\": {...}}");
      continue;
    }
    const std::string& typeName = node["type"].get_ref<const std::string&>();
    const ComponentRegistry* registry = Services::Find<ComponentRegistry>();
    const ComponentType* type = registry ? registry->Find(typeName) : nullptr;
    if (!type) {
      context.Error("unknown component type '" + ShortForLog(typeName) + "' (skipped)");
      continue;
    }
    std::unique_ptr<Component> component = type->create();
    // Static because the queue keeps a pointer to it until ReadFields runs. A component without a
    // "fields" member is still queued and is read from this empty object.
    static const Json kNoFields = Json::object();
    const Json* fields = &kNoFields;
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (it.key() == "type") continue;
      FieldContext::Scope part(context, it.key());
      if (it.key() == "enabled") {
        bool enabled = true;
        ReadValue(it.value(), enabled, context);
        component->SetEnabled(enabled);
      } else if (it.key() == "fields") {
        fields = &it.value();
      } else {
        context.Error("unknown member (type, enabled and fields are known)");
      }
    }
    Component& attached = object.Attach(std::move(component));
    // The scope is stored as an index because scopes_ grows with each placed prefab, and growth
    // can move its elements.
    pending_.push_back({Ref<Component>(&attached), fields, type, scope});
  }
}

// Builds the prefab's tree from its parsed file rather than copying the template, then applies the
// placing node's members to the root. If the prefab's source itself places another prefab,
// BuildNode comes back here with the inner scope, and both scopes record the same root.
GameObject* ObjectTreeReader::BuildPrefabInstance(const Json& node, Transform* parent, std::size_t scope) {
  FieldContext context(scopes_[scope].file);
  if (parent) context.object = &parent->gameObject();
  FieldContext::Scope member(context, "prefab");
  const Json& nameNode = node["prefab"];
  if (!nameNode.is_string()) {
    context.Error(std::string("expected a prefab name, got ") + JsonKind(nameNode));
    return nullptr;
  }
  const std::string& prefabName = nameNode.get_ref<const std::string&>();
  AssetRef<Prefab> prefab = LoadAssetForField<Prefab>(prefabName, context);
  // Resources hands out an entry marked as loading while its file is being read. If prefab A
  // places A, directly or through B, the inner request gets that entry, and stopping here ends the
  // recursion. The test comes before the one for an empty prefab because LoadAssetForField does
  // not report this case.
  if (prefab.loading()) {
    context.Error("prefab '" + ShortForLog(prefabName) + "' would contain itself (skipped)");
    return nullptr;
  }
  // LoadAssetForField has already logged or counted this failure.
  if (!prefab) return nullptr;
  placed_.push_back(prefab);
  // The index is taken before the push, so it names the entry added next.
  const std::size_t inner = scopes_.size();
  scopes_.push_back({ObjectPaths::BelowRoot, prefab->file(), {}, {}});
  GameObject* object = BuildNode(prefab->source(), parent, inner);
  if (!object) return nullptr;
  // Resolve starts from this root for every path in the prefab's file, so it has to be recorded
  // before ReadFields runs.
  scopes_[inner].tops.emplace_back(object);

  // What the placing file says about the placed root wins over the prefab's own values.
  context.object = object;
  if (auto it = node.find("name"); it != node.end()) {
    FieldContext::Scope name(context, "name");
    ReadValue(*it, object->name, context);
  }
  ReadObjectMembers(node, *object, context);
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!IsOneOf(it.key(), {"prefab", "name", "tag", "layer", "active", "transform"})) context.Unknown(it.key());
  return object;
}

// next_ keeps its place between calls. With five components queued and a budget of 2, successive
// calls return 2, 2, 1 and then 0.
std::size_t ObjectTreeReader::ReadFields(std::size_t budget) {
  std::size_t done = 0;
  for (; next_ < pending_.size() && done < budget; ++next_, ++done) {
    const Pending& p = pending_[next_];
    Component* component = p.component.Get();
    // A component destroyed since it was queued is passed over, but it still uses up one unit of
    // the budget.
    if (!component) continue;
    FieldContext context(scopes_[p.scope].file);
    context.object = component->owner();
    context.component = p.type->name.c_str();
    const std::size_t scope = p.scope;
    // Paths are looked up in the scope of the file that holds the fields, so a prefab's references
    // stay within its own tree wherever it is placed.
    context.findObject = [this, scope](std::string_view path) { return Resolve(scope, path); };
    p.type->read(*component, *p.fields, context);
  }
  return done;
}

// Returns nullptr when nothing has that path. A prefab scope searches below its single root, while
// a scene scope picks a top by the first part of the path and searches below it.
GameObject* ObjectTreeReader::Resolve(std::size_t scope, std::string_view path) {
  PathScope& s = scopes_[scope];
  if (s.paths == ObjectPaths::BelowRoot) {
    GameObject* root = s.tops.empty() ? nullptr : s.tops.front().Get();
    if (!root) return nullptr;
    if (path.empty() || path == ".") return root;
    Transform* found = root->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
  }
  if (s.topsByName.empty())
    for (const Ref<GameObject>& top : s.tops)
      if (GameObject* object = top.Get()) s.topsByName.emplace(object->name, object);
  // "Player/Model" splits at 6: "Player" picks the top and "Model" is searched below it. Without a
  // slash, substr takes the whole path as the name of a top.
  const std::size_t slash = path.find('/');
  auto it = s.topsByName.find(std::string(path.substr(0, slash)));
  if (it == s.topsByName.end()) return nullptr;
  GameObject* object = it->second;
  if (slash == std::string_view::npos) return object;
  Transform* found = object->transform().Find(path.substr(slash + 1));
  return found ? &found->gameObject() : nullptr;
}

}  // namespace dw
