/*
 * Shows a level's tutorial page on the loading display and moves its line toward the manager's
 * loading percentage. LoadTuto creates the page and sets loaded, which both Update and the Prompt
 * routine wait for. Start launches that routine, which polls the progress, shows the prompt once
 * and ends.
 */
#include "TutoLoading.hpp"

#include <algorithm>

#include "DWLoadingSceneManager.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"

namespace dw {

void TutoLoading::VisitRefs(RefVisitor& visitor) { VisitFieldRefs(*this, visitor); }
namespace {
constexpr float kShowPrompt = 0.9f;

// The page's red line may sit in a frame of its own: its own child first, else anywhere below it.
GameObject* FindNamed(Transform& root, std::string_view name) {
  for (std::size_t i = 0; i < root.childCount(); ++i)
    if (root.GetChild(i)->gameObject().name == name) return &root.GetChild(i)->gameObject();
  // Goes deeper only after every direct child has failed to match, so a nearer object wins over
  // one buried in an earlier sibling.
  for (std::size_t i = 0; i < root.childCount(); ++i)
    if (GameObject* found = FindNamed(*root.GetChild(i), name)) return found;
  return nullptr;
}
}  // namespace

void TutoLoading::Start() {
  if (GameObject* prompt = StartText.Get()) prompt->SetActive(false);
  StartRoutine("Prompt", Prompt());
}

float TutoLoading::Progress() const {
  const DWLoadingSceneManager* manager = sceneManager.Get();
  // Without a manager the progress stays at 0, below the prompt's threshold.
  return manager ? manager->LoadingPercentage : 0.0f;
}

void TutoLoading::Update() {
  if (!loaded) return;
  ui::Image* line = redLine.Get();
  if (!line) return;
  // The step is clamped at the target in both directions, so the line never overshoots: a
  // 0.02-second frame steps 0.06, and a line at 0.48 with a target of 0.5 stops at 0.5.
  const float step = kRedLineSpeed * Time::DeltaTime();
  const float target = Progress();
  line->fillAmount =
      line->fillAmount < target ? std::min(target, line->fillAmount + step) : std::max(target, line->fillAmount - step);
}

void TutoLoading::LoadTuto(const TutoData& data) {
  GameObject* page = Instantiate(data.tuto, &transform());
  if (!page) {
    Log::Error("loading screen: the tutorial page '", data.tuto.name(), "' of ", data.levelName, " cannot be shown");
    return;
  }
  page->transform().SetSiblingIndex(kPageSiblingIndex);
  tuto = page;
  GameObject* line = FindNamed(page->transform(), kRedLineName);
  redLine = line ? line->GetComponent<ui::Image>() : nullptr;
  if (ui::Image* image = redLine.Get())
    image->fillAmount = 0.0f;
  else
    Log::Warning("loading screen: the tutorial page of ", data.levelName, " has no ", kRedLineName, " image");
  // Set even when the page has no red line, because the prompt waits for it too.
  loaded = true;
}

Routine TutoLoading::Prompt() {
  while (!loaded) co_await NextFrame{};
  for (;;) {
    if (Progress() >= kShowPrompt) {
      if (GameObject* prompt = StartText.Get()) prompt->SetActive(true);
      co_return;
    }
    co_await WaitSeconds{kPromptCheckSeconds};
  }
}

}  // namespace dw
