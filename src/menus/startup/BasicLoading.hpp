#pragma once
#include <array>
#include <string>

#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

class DWLoadingSceneManager;

/// The loading screen's plain display: dots that step while the scene loads and stay full once it is
/// nearly loaded.
class BasicLoading : public Behaviour {
 public:
  DASHWELL_COMPONENT(BasicLoading)

  Ref<DWLoadingSceneManager> sceneManager;
  /// The text the dots are shown in.
  Ref<ui::Text> loadingText;
  /// Seconds between two steps.
  float dotElapseTime = 0.3f;
  std::array<std::string, 3> dot{".", "..", "..."};
  /// The step shown next.
  int index = 0;

  /// Starts the dots.
  void Start() override;

  template <class V>
  void Fields(V& v) {
    v("sceneManager", sceneManager);
    v("loadingText", loadingText);
    v("dotElapseTime", dotElapseTime);
    v("dot", dot);
  }
  /// Re-points the fields' references into a copy (out of line: the manager's type is complete there).
  void VisitRefs(RefVisitor& visitor) override;

 private:
  Routine Dots();
  void Show(const std::string& text);
};

}  // namespace dw
