#pragma once
#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/assets/Prefab.hpp"
#include "platform/engine/Behaviour.hpp"

namespace dw {

struct SaveProblem;

/// Tells the player, once, in their language, when the saved progress had a problem since the menu last showed:
/// the save could not be used at all (nothing is kept until the game restarts), it could not be read and a new
/// one was started, a save was refused by the disk, or some values could not be read. The log has the details;
/// the player gets one pop-up saying what it means for their progress.
class SaveProblemNotice : public Behaviour {
 public:
  DASHWELL_COMPONENT(SaveProblemNotice)

  /// The pop-up shown; its text is the message for the problem.
  AssetRef<Prefab> popUp;

  /// The message for `problem`: the most serious of what happened.
  [[nodiscard]] static LocalizedTextKey MessageFor(const SaveProblem& problem);

  void Start() override;

  template <class V>
  void Fields(V& v) {
    v("popUp", popUp);
  }
};

}  // namespace dw
