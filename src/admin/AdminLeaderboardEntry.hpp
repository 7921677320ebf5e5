#pragma once
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "progress/PlayerDataKey.hpp"

namespace dw {

/// A row of the admin view's board that can show its entry whole: the player's e-mail, pseudonym, postal code and
/// score in a detail pop-up. The view fills `dataKey` and `score` each time it fills the row.
class AdminLeaderboardEntry : public Behaviour {
 public:
  DASHWELL_COMPONENT(AdminLeaderboardEntry)
  DASHWELL_FIELD_REFS

  /// Where the detail pop-up goes.
  Ref<GameObject> ContentTransform;
  PlayerDataKey dataKey;
  int score = 0;
  /// The detail pop-up: each of its texts named "Text" shows the entry.
  AssetRef<Prefab> DisplayPopUp;

  template <class V>
  void Fields(V& v) {
    v("ContentTransform", ContentTransform);
    v("DisplayPopUp", DisplayPopUp);
  }

  /// Shows the detail pop-up; the shown copy, or nullptr (logged) when it cannot.
  GameObject* DisplayAllData();

 protected:
  void DeclareMessages() override;
};

}  // namespace dw
