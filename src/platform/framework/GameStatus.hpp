#pragma once

namespace dw {

/// The one shared value of a run; every part reads it instead of asking the others for news.
enum class GameStatus { BeforeGameStart = 0, GameInProgress = 1, Paused = 2, GameOver = 3, LifeLost = 4, GoalReached = 5 };

/// The status's name, for log lines.
const char* GameStatusName(GameStatus status);

}  // namespace dw
