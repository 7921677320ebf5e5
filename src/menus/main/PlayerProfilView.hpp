#pragma once
#include <ctime>

#include "core/Date.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/RectTransform.hpp"

namespace dw {

/// The player profile page: its scrolling page grows once the event window has ended, when the event's
/// section joins the page for good.
class PlayerProfilView : public Behaviour {
 public:
  DASHWELL_COMPONENT(PlayerProfilView)
  DASHWELL_FIELD_REFS

  /// Page heights in UI units before the event's end and from it on.
  static constexpr float kHeightBeforeEventEnd = 3190.0f;
  static constexpr float kHeightAfterEventEnd = 3536.0f;

  /// The profile page's rectangle.
  Ref<ui::RectTransform> Content;
  Date startDate;
  Date endDate;

  void Start() override;
  /// Sizes the page for the moment `now` (local time); the width follows the page's anchors.
  void ApplyPageHeight(std::time_t now);

  template <class V>
  void Fields(V& v) {
    v("Content", Content);
    v("startDate", startDate);
    v("endDate", endDate);
  }
};

}  // namespace dw
