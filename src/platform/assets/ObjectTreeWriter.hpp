#pragma once
#include <vector>

#include "Fields.hpp"
#include "platform/engine/GameObject.hpp"

namespace dw {

/// Writes objects back in the form ObjectTreeReader reads: name, tag, layer, active flag, transform,
/// components with their fields, children; references to objects of the written tree as paths.
class ObjectTreeWriter {
 public:
  /// One object node with everything below it; references are paths below `root`.
  static Json WritePrefab(const GameObject& root, const std::string& source = "prefab");
  /// A scene file {"objects": [...]}; references are paths from one of `tops`.
  static Json WriteScene(const std::vector<GameObject*>& tops, const std::string& source = "scene");

 private:
  static Json WriteNode(const GameObject& object, FieldContext& context);
};

}  // namespace dw
