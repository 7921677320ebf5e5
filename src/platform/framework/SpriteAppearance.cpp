#include "SpriteAppearance.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/Resources.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/AnimatorController.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace dw {

namespace {
std::optional<ResourceFile> Locate(const std::string& name, const std::vector<std::string>& extensions,
                                   const std::string& owner) {
  if (!Services::Find<Resources>()) {
    Log::Error(owner, ": '", name, "' cannot be loaded: no resources are open");
    return std::nullopt;
  }
  std::optional<ResourceFile> file = Services::Get<Resources>().Locate(name, extensions);
  if (!file) Log::Error(owner, ": no resource named '", name, "'");
  return file;
}

// What appearances have dressed objects with, by data folder and resource name: the copies of a pooled segment
// wake one by one during a run, and each would otherwise look its files up again and make its own sprite of the
// same picture. Held weakly, so what no object shows any more is let go; a name not found is not kept.
struct MadeSprite {
  float pixelsPerUnit;
  Vector2 pivot;
  std::weak_ptr<const Sprite> sprite;
};
struct Made {
  std::vector<MadeSprite> sprites;
  std::weak_ptr<const AnimatorController> controller;
};
using MadeByName = std::map<std::string, Made, std::less<>>;

Made& MadeFor(const std::string& name) {
  static std::map<std::string, MadeByName, std::less<>> byFolder;
  const std::string& folder = Services::Get<Resources>().root().native();
  auto in = byFolder.find(folder);
  if (in == byFolder.end()) in = byFolder.emplace(folder, MadeByName{}).first;
  auto it = in->second.find(name);
  if (it == in->second.end()) it = in->second.emplace(name, Made{}).first;
  return it->second;
}

std::shared_ptr<const Sprite> SpriteFor(const std::string& name, const SpriteOptions& options,
                                        const std::string& owner) {
  const bool open = Services::Find<Resources>() != nullptr;
  if (open)
    for (const MadeSprite& made : MadeFor(name).sprites)
      if (made.pixelsPerUnit == options.pixelsPerUnit && made.pivot.x == options.pivot.x &&
          made.pivot.y == options.pivot.y)
        if (std::shared_ptr<const Sprite> sprite = made.sprite.lock()) return sprite;
  std::optional<ResourceFile> file = Locate(name, {".svg", ".png"}, owner);
  // A missing file still gets the checker picture, so the model stays visible and the fault is seen.
  std::shared_ptr<const Sprite> sprite = Sprite::Load(file ? file->path.string() : name, options);
  if (file) {
    std::vector<MadeSprite>& made = MadeFor(name).sprites;
    made.erase(std::remove_if(made.begin(), made.end(), [](const MadeSprite& m) { return m.sprite.expired(); }),
               made.end());
    made.push_back({options.pixelsPerUnit, options.pivot, sprite});
  }
  return sprite;
}

// `found` says whether the file is there (a file that cannot be read gives no controller).
std::shared_ptr<const AnimatorController> ControllerFor(const std::string& name, const std::string& owner,
                                                        bool& found) {
  found = true;
  if (Services::Find<Resources>())
    if (std::shared_ptr<const AnimatorController> controller = MadeFor(name).controller.lock()) return controller;
  std::optional<ResourceFile> file = Locate(name, {".json"}, owner);
  found = file.has_value();
  if (!file) return nullptr;
  std::shared_ptr<const AnimatorController> controller = AnimatorController::Load(file->path.string());
  if (controller) MadeFor(name).controller = controller;
  return controller;
}
}  // namespace

void SpriteAppearance::Awake() {
  const std::string& owner = gameObject().name;
  if (!sprite.empty()) {
    if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) {
      SpriteOptions options;
      options.pixelsPerUnit = pixelsPerUnit;
      options.pivot = pivot;
      renderer->SetSprite(SpriteFor(sprite, options, owner));
      renderer->SetSortingLayerName(sortingLayer);
      renderer->sortingOrder = sortingOrder;
    } else {
      Log::Error(owner, ": a sprite appearance needs a SpriteRenderer on its object");
    }
  }
  if (!controller.empty()) {
    if (Animator* animator = GetComponent<Animator>()) {
      bool found = false;
      std::shared_ptr<const AnimatorController> loaded = ControllerFor(controller, owner, found);
      if (found) animator->SetController(std::move(loaded));
    } else {
      Log::Error(owner, ": a sprite appearance needs an Animator on its object");
    }
  }
}

}  // namespace dw
