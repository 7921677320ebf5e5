#pragma once
#include <array>
#include <string>

#include "core/LevelTutoList.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/ui/Image.hpp"

namespace dw {

class DWLoadingSceneManager;

/// The loading screen's tutorial display: the level's tutorial page, its red line filling with the load's
/// progress, and the prompt to start once the level is nearly loaded.
class TutoLoading : public Behaviour {
 public:
  DASHWELL_COMPONENT(TutoLoading)

  /// The page's place among the display's children: above the backdrop and title, below the prompt.
  static constexpr std::size_t kPageSiblingIndex = 2;
  /// The child of a tutorial page whose filled image shows progress.
  static constexpr const char* kRedLineName = "RedLine";
  /// How fast the red line may follow the progress: a whole line in a third of a second.
  static constexpr float kRedLineSpeed = 3.0f;
  /// How often the prompt checks the progress, in seconds.
  static constexpr float kPromptCheckSeconds = 0.25f;

  Ref<DWLoadingSceneManager> sceneManager;
  /// The page's progress line (filled image), found on the page.
  Ref<ui::Image> redLine;
  /// The prompt inviting the player to start.
  Ref<GameObject> StartText;
  /// The page shown.
  Ref<GameObject> tuto;
  /// A page is shown.
  bool loaded = false;

  /// Hides the prompt and starts waiting to show it.
  void Start() override;
  /// Moves the red line towards the load's progress.
  void Update() override;
  /// Shows the page of `data` and takes its red line, empty.
  void LoadTuto(const TutoData& data);

  template <class V>
  void Fields(V& v) {
    v("sceneManager", sceneManager);
    v("StartText", StartText);
  }
  /// Re-points the fields' references into a copy (out of line: the manager's type is complete there).
  void VisitRefs(RefVisitor& visitor) override;

 private:
  Routine Prompt();
  [[nodiscard]] float Progress() const;
};

}  // namespace dw
