#pragma once
#include "platform/engine/Behaviour.hpp"

namespace dw {

/// Plays the end-screen data's sound (what ended the run) each time the screen it sits on appears.
class EndScreenSound : public Behaviour {
 public:
  DASHWELL_COMPONENT(EndScreenSound)

  void OnEnable() override;
};

}  // namespace dw
