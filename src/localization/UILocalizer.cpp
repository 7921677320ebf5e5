#include "UILocalizer.hpp"

namespace dw {

void UILocalizer::Awake() {
  FindTargets();
  if (LocalizationTable* table = LocalizationTable::Find()) languageChanges_ = table->Listen([this] { UpdateUI(); });
  UpdateUI();
}

void UILocalizer::OnDestroy() { languageChanges_.Disconnect(); }

}  // namespace dw
