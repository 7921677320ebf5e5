#pragma once
#include "platform/framework/BackgroundMusic.hpp"

namespace dw {

/// A scene's music. The first one to wake stays for the whole program and holds the music source; later
/// scenes only change its clip, so a clip shared by two scenes runs on without a restart.
class DWBackgroundMusic : public BackgroundMusic {
 public:
  DASHWELL_COMPONENT(DWBackgroundMusic)

  /// Notes the wake order; the first background music of the program registers and survives scene changes.
  void Awake() override;
  /// Starts the music, keeps it when the clip is the same, or restarts the source with this scene's clip.
  void Start() override;
};

}  // namespace dw
