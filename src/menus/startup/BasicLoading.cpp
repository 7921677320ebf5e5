/*
 * Cycles the loading text through its three dot strings until the manager's progress reaches
 * kFull, then leaves the last string standing.
 */
#include "BasicLoading.hpp"

#include "DWLoadingSceneManager.hpp"
#include "platform/assets/Fields.hpp"

namespace dw {

void BasicLoading::VisitRefs(RefVisitor& visitor) { VisitFieldRefs(*this, visitor); }
namespace {
constexpr float kFull = 0.9f;
}

void BasicLoading::Start() { StartRoutine("Dots", Dots()); }

void BasicLoading::Show(const std::string& text) {
  if (ui::Text* label = loadingText.Get()) label->text = text;
}

Routine BasicLoading::Dots() {
  if (!sceneManager) co_return;
  while (sceneManager && sceneManager->LoadingPercentage < kFull) {
    // The remainder wraps the steps: index 4 shows dot[1], index 5 dot[2], index 6 dot[0] again.
    Show(dot[static_cast<std::size_t>(index % 3)]);
    ++index;
    co_await WaitSeconds{dotElapseTime};
  }
  Show(dot[2]);
}

}  // namespace dw
