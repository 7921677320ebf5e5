/*
 * Turns live objects back into the JSON node form that ObjectTreeReader builds from. WritePrefab
 * and WriteScene each put a pathOf function into the FieldContext, which gives the path of a
 * referenced object or nothing if it lies outside the written tree. WriteNode then recurses
 * through the objects with that one context. A placed prefab is written out as ordinary nodes,
 * without a link to its prefab file.
 */
#include "ObjectTreeWriter.hpp"

#include <algorithm>

#include "ComponentRegistry.hpp"

namespace dw {

Json ObjectTreeWriter::WriteNode(const GameObject& object, FieldContext& context) {
  Json node = Json::object();
  node["name"] = object.name;
  node["tag"] = object.tag;
  node["layer"] = object.layer();
  node["active"] = object.activeFlag();
  const Transform& t = object.transform();
  Json transform = Json::object();
  WriteValue(transform["position"], t.localPosition(), context);
  transform["rotation"] = t.localRotation();
  WriteValue(transform["scale"], t.localScale(), context);
  node["transform"] = std::move(transform);
  Json components = Json::array();
  // Errors while writing fields are reported against this object. It is cleared before the
  // children are written, as each of them sets its own.
  context.object = &object;
  for (const auto& component : object.components()) {
    Json entry = Json::object();
    entry["type"] = component->TypeName();
    entry["enabled"] = component->enabled();
    Json fields = Json::object();
    const ComponentRegistry* registry = Services::Find<ComponentRegistry>();
    if (const ComponentType* type = registry ? registry->Find(component->TypeName()) : nullptr) {
      context.component = type->name.c_str();
      type->write(*component, fields, context);
      context.component = nullptr;
    } else {
      // The entry is still written with its type, its enabled flag and an empty fields object, so
      // the component itself is kept.
      context.Error(std::string("component type '") + component->TypeName() +
                    "' is not registered; its fields are not written");
    }
    entry["fields"] = std::move(fields);
    components.push_back(std::move(entry));
  }
  context.object = nullptr;
  node["components"] = std::move(components);
  Json children = Json::array();
  for (const Transform* child : t.children()) children.push_back(WriteNode(child->gameObject(), context));
  node["children"] = std::move(children);
  return node;
}

Json ObjectTreeWriter::WritePrefab(const GameObject& root, const std::string& source) {
  FieldContext context(source);
  // Climbs from the target to the root collecting names, then joins them in reverse. For a Hand
  // under Model under the root, the names are "Hand", "Model" and the path is "Model/Hand". The
  // root's own name is left out, matching ObjectPaths::BelowRoot.
  context.pathOf = [&root](const GameObject& target) -> std::optional<std::string> {
    if (&target == &root) return std::string(".");
    std::vector<const std::string*> names;
    for (const Transform* t = &target.transform(); t; t = t->parent()) {
      if (&t->gameObject() == &root) {
        std::string path;
        for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + **it;
        return path;
      }
      names.push_back(&t->gameObject().name);
    }
    // The climb ran out of parents without meeting the root, so the target is not part of this
    // prefab.
    return std::nullopt;
  };
  return WriteNode(root, context);
}

Json ObjectTreeWriter::WriteScene(const std::vector<GameObject*>& tops, const std::string& source) {
  FieldContext context(source);
  context.pathOf = [&tops](const GameObject& target) -> std::optional<std::string> {
    const GameObject* top = &target;
    while (top->transform().parent()) top = &top->transform().parent()->gameObject();
    // An object can be referenced only if its topmost ancestor is among the written tops;
    // otherwise the file would hold a path to something it does not contain.
    if (std::find(tops.begin(), tops.end(), top) == tops.end()) return std::nullopt;
    return ObjectPath(target);
  };
  Json objects = Json::array();
  for (const GameObject* top : tops) objects.push_back(WriteNode(*top, context));
  return Json{{"objects", std::move(objects)}};
}

}  // namespace dw
