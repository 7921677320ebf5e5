#include "ComponentRegistry.hpp"

#include "platform/engine/Log.hpp"

namespace dw {

void ComponentRegistry::Add(ComponentType type) {
  const std::string name = type.name;
  auto it = types_.find(name);
  if (it != types_.end() && *it->second.cppType != *type.cppType) {
    Log::Error("components: two component types are registered as '", name, "'; the first one is kept");
    return;
  }
  // Registering the same type again (several tests or modules starting up) changes nothing.
  types_[name] = std::move(type);
}

const ComponentType* ComponentRegistry::Find(std::string_view typeName) const {
  auto it = types_.find(std::string(typeName));
  return it == types_.end() ? nullptr : &it->second;
}

}  // namespace dw
