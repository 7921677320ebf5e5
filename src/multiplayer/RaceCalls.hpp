#pragma once
#include <cstdint>

namespace dw {

/// The race's remote calls, by the ids every device knows them by.
namespace RaceCalls {
/// Command of a device's PlayerObject: it is in the play scene and ready for the countdown.
inline constexpr std::uint32_t CmdReadyToStart = 0x9781be84u;
/// Command of a device's PlayerObject: its run ended with (points).
inline constexpr std::uint32_t CmdPlayerLost = 0xf4fa30a5u;
/// Client call of the NetworkGameManager: every device finds its own PlayerObject.
inline constexpr std::uint32_t RpcGetLocalObjectPlayer = 0xa9811278u;
/// Client call of the NetworkGameManager: the countdown starts on (levelSelect), the course 1 to 3.
inline constexpr std::uint32_t RpcStartCountDown = 0x59dfeb72u;
/// Client call of the NetworkGameManager: (index, playerControllerId) — the run of that PlayerObject ended
/// index-th.
inline constexpr std::uint32_t RpcPlayerLost = 0x166d9e88u;
}  // namespace RaceCalls

}  // namespace dw
