/*
 * Waking finds the target, subscribes UpdateUI to the language table if there is one, and draws
 * once either way; destruction ends the subscription, whose callback captures this.
 */
#include "UILocalizer.hpp"

#include "platform/engine/Log.hpp"

namespace dw {

void UILocalizer::Awake() {
  FindTargets();
  if (!HasTarget())
    Log::Warning(TypeName(), " on '", gameObject().name, "' has no UI element to show the current language in");
  if (LocalizationTable* table = LocalizationTable::Find()) languageChanges_ = table->Listen([this] { UpdateUI(); });
  UpdateUI();
}

void UILocalizer::OnDestroy() { languageChanges_.Disconnect(); }

}  // namespace dw
