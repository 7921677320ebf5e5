#pragma once
#include <string>

#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/framework/AudioClipRef.hpp"

namespace dw {

/// The navigation buttons of the in-run screens: go to a level (the goal screen's next level), restart the
/// level, resume the run. A second press while a scene change is under way is ignored.
class LevelSelector : public Behaviour {
 public:
  DASHWELL_COMPONENT(LevelSelector)

  /// The level GoToLevel opens (empty: the menu).
  std::string LevelName;
  int indexLevel = 1;
  AudioClipRef selectSound;
  AudioClipRef backSound;
  /// False once a press started a scene change.
  bool goToLevel = true;

  void GoToLevel();
  /// Opens the running scene again.
  void RestartLevel();
  /// Lets the paused run go on.
  void Resume();

  template <class V>
  void Fields(V& v) {
    v("LevelName", LevelName);
    v("indexLevel", indexLevel);
    v("selectSound", selectSound);
    v("backSound", backSound);
    v("goToLevel", goToLevel);
  }

 protected:
  void DeclareMessages() override;
};

}  // namespace dw
