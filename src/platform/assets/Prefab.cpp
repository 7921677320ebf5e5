#include "Prefab.hpp"

#include "ObjectTreeReader.hpp"
#include "Resources.hpp"
#include "platform/engine/Engine.hpp"

namespace dw {

Prefab::Prefab(std::string file, Json source)
    : file_(std::move(file)), source_(std::move(source)), holder_(std::make_unique<Scene>("Prefab " + file_)) {}

std::unique_ptr<Prefab> Prefab::Build(std::string file, Json source) {
  auto prefab = std::make_unique<Prefab>(std::move(file), std::move(source));
  ObjectTreeReader reader(*prefab->holder_, prefab->file_, ObjectPaths::BelowRoot);
  prefab->root_ = reader.Build(prefab->source_);
  if (!prefab->root_) return nullptr;
  reader.ReadFields();
  return prefab;
}

Prefab::~Prefab() {
  // Tearing a scene down reaches for the current engine; a template can outlive the game's (a handle kept
  // past the end of a test), so it then gets a scratch engine of its own.
  if (Services::Find<Engine>()) {
    holder_.reset();
  } else {
    Engine scratch;
    holder_.reset();
  }
}

GameObject* Instantiate(const AssetRef<Prefab>& prefab, Transform* parent) {
  if (!prefab) {
    Log::Error("cannot instantiate prefab '", prefab.name(), "': it could not be loaded");
    return nullptr;
  }
  return &Engine::Get().scene().Instantiate(prefab->root(), parent);
}

void RegisterPrefabLoader() {
  Resources::RegisterLoader<Prefab>({".json"}, [](const ResourceFile& file) -> std::unique_ptr<Prefab> {
    std::optional<Json> json = ReadJsonFile(file.path, file.relativePath);
    if (!json) return nullptr;
    return Prefab::Build(file.relativePath, std::move(*json));
  });
}

}  // namespace dw
