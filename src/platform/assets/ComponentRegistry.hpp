#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "Fields.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Services.hpp"

namespace dw {

/// What the loaders know of one component type: its name in data files, how to make one, and its fields.
struct ComponentType {
  std::string name;
  /// The C++ type behind the name (two types must not claim one name).
  const std::type_info* cppType = nullptr;
  std::function<std::unique_ptr<Component>()> create;
  /// Reads the "fields" object of a component node into a component of this type.
  std::function<void(Component&, const Json& fields, FieldContext&)> read;
  /// Writes a component of this type's fields as an object.
  std::function<void(Component&, Json& fields, FieldContext&)> write;
};

/// Maps the type names of scene and prefab files to component types. Each type registers once, with one
/// line: `Services::Get<ComponentRegistry>().Register<Coin>();` (its type name comes from DASHWELL_COMPONENT,
/// its fields from its Fields list). A registry provides itself as a service while it lives; the loaders use
/// the one provided.
class ComponentRegistry {
 public:
  ComponentRegistry() = default;
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  template <class T>
  void Register();
  [[nodiscard]] const ComponentType* Find(std::string_view typeName) const;

 private:
  void Add(ComponentType type);
  std::unordered_map<std::string, ComponentType> types_;
  ProvidedService<ComponentRegistry> provided_{*this};
};

template <class T>
void ComponentRegistry::Register() {
  static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
  ComponentType type;
  type.name = T::kTypeName;
  type.cppType = &typeid(T);
  type.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  if constexpr (HasFields<T>) {
    type.read = [](Component& c, const Json& fields, FieldContext& context) {
      ReadValue(fields, static_cast<T&>(c), context);
    };
    type.write = [](Component& c, Json& fields, FieldContext& context) {
      WriteValue(fields, static_cast<const T&>(c), context);
    };
  } else {
    type.read = [](Component&, const Json& fields, FieldContext& context) {
      if (!fields.is_object())
        context.Error(std::string("expected an object, got ") + JsonKind(fields));
      else
        for (auto it = fields.begin(); it != fields.end(); ++it) context.Unknown(it.key());
    };
    type.write = [](Component&, Json& fields, FieldContext&) { fields = Json::object(); };
  }
  Add(std::move(type));
}

}  // namespace dw
