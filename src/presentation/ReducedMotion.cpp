#include "ReducedMotion.hpp"

#include "CameraShaker.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/framework/CameraBehavior.hpp"
#include "platform/framework/Parallax.hpp"

namespace dw {

void ReduceMotion(Scene& scene) {
  for (CameraBehavior* camera : scene.FindObjectsOfType<CameraBehavior>(true)) camera->SetShakeShown(false);
  for (CameraShaker* shaker : scene.FindObjectsOfType<CameraShaker>(true)) shaker->SetShakeShown(false);
  Parallax* nearest = nullptr;
  int layers = 0;
  for (Parallax* layer : scene.FindObjectsOfType<Parallax>(true)) {
    if (!layer->enabled()) continue;  // a layer's clone, on its way out
    ++layers;
    if (!nearest || layer->ParallaxSpeed > nearest->ParallaxSpeed) nearest = layer;
  }
  // A scene with one layer keeps it: it is the whole backdrop, not a near layer.
  if (!nearest || layers < 2) return;
  if (GameObject* clone = nearest->CloneObject()) clone->SetActive(false);
  nearest->gameObject().SetActive(false);
}

}  // namespace dw
