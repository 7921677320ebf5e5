#pragma once

namespace dw {

/// What the race's game flow asks of the play scene's level: the networked level manager provides it. A play
/// scene without one still runs the flow (the handshake, the countdown call, the places), with nothing shown.
class NetworkRaceLevel {
 public:
  virtual ~NetworkRaceLevel() = default;
  /// The host's countdown call: the race on course `levelSelect` (1 to 3) starts.
  virtual void StartCountDown(int levelSelect) = 0;
  /// This device's run ended `index`-th (1 for the first run to end): its end screen.
  virtual void SetUpEndScreen(int index) = 0;
  /// The host, just before its countdown call: its own view.
  virtual void SetupUpServerView() = 0;
};

}  // namespace dw
