/*
 * Compares the event window with the clock once, at Start, to size the page; before and during the
 * window it gets the smaller height.
 */
#include "PlayerProfilView.hpp"

#include "platform/ui/RectTransform.hpp"

namespace dw {

void PlayerProfilView::Start() { ApplyPageHeight(std::time(nullptr)); }

void PlayerProfilView::ApplyPageHeight(std::time_t now) {
  ui::RectTransform* page = Content.Get();
  if (!page) return;
  const bool ended = PhaseOf(startDate, endDate, now) == EventWindowPhase::After;
  page->SetSizeDelta({0.0f, ended ? kHeightAfterEventEnd : kHeightBeforeEventEnd});
}

}  // namespace dw
