#pragma once
#include "platform/engine/Services.hpp"

namespace dw {

/// The edition the program runs as; the app provides it (a ProvidedValue<GameEdition>) for the few places whose
/// behaviour differs beyond their scenes: the kiosk's end-of-run panels and its leaderboards.
enum class GameEdition { Phone, Web, Kiosk };

/// The running edition; the phone edition when none is provided (tests of one component).
inline GameEdition CurrentGameEdition() {
  const GameEdition* edition = Services::Find<GameEdition>();
  return edition ? *edition : GameEdition::Phone;
}

}  // namespace dw
