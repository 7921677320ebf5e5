#include "SpriteAppearance.hpp"

#include <optional>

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
}  // namespace

void SpriteAppearance::Awake() {
  const std::string& owner = gameObject().name;
  if (!sprite.empty()) {
    if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) {
      SpriteOptions options;
      options.pixelsPerUnit = pixelsPerUnit;
      options.pivot = pivot;
      std::optional<ResourceFile> file = Locate(sprite, {".svg", ".png"}, owner);
      // A missing file still gets the checker picture, so the model stays visible and the fault is seen.
      renderer->SetSprite(Sprite::Load(file ? file->path.string() : sprite, options));
      renderer->SetSortingLayerName(sortingLayer);
      renderer->sortingOrder = sortingOrder;
    } else {
      Log::Error(owner, ": a sprite appearance needs a SpriteRenderer on its object");
    }
  }
  if (!controller.empty()) {
    if (Animator* animator = GetComponent<Animator>()) {
      if (std::optional<ResourceFile> file = Locate(controller, {".json"}, owner))
        animator->SetController(AnimatorController::Load(file->path.string()));
    } else {
      Log::Error(owner, ": a sprite appearance needs an Animator on its object");
    }
  }
}

}  // namespace dw
