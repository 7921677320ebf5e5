// The slower game of the assists on the shipped City: the same presses at the same moments of the run give the
// same run, only at a slower pace.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShippedGame.hpp"
#include "core/AssistOptions.hpp"
#include "core/DWLevelManager.hpp"
#include "platform/engine/Services.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/GameManager.hpp"
#include "platform/storage/Preferences.hpp"
#include "progress/PlayerData.hpp"

namespace dw::test {
namespace {

struct RunAt {
  float points = 0.0f;
  float runningTime = 0.0f;
  float runnerX = 0.0f;
  float runnerY = 0.0f;
  /// How far the world scrolled in the last frame.
  float lastFrameScroll = 0.0f;
  /// The highest the runner got.
  float peak = -1e9f;
  GameStatus status = GameStatus::BeforeGameStart;
};

/// The first `seconds` of the City at `percent` % speed: the main action closes the first-run pop-up, then
/// one jump is pressed and held, each press at the frame its moment of the run falls on at this pace.
RunAt PlayTheCity(int percent, int seconds) {
  ShippedGame game({1280, 720}, "LevelCity", ShippedGame::Frames::NotDrawn);
  EXPECT_NE(game.session, nullptr);
  if (!game.session) return {};
  AssistOptions options;
  options.gameSpeedPercent = percent;
  options.Write(Services::Get<Preferences>());
  const int framesPerMoment = 100 / percent;  // 1 at full speed, 2 at half
  const int64_t start = game.session->engine().clock().frameCount;
  ScriptedInput& script = game.input().script();
  const auto press = [&](int moment, int held) {
    script.PressAt(start + moment * framesPerMoment, "MainAction");
    script.ReleaseAt(start + (moment + held) * framesPerMoment, "MainAction");
  };
  press(150, 6);   // the "How to play" pop-up, up since 1.5 s
  press(240, 14);  // a jump
  RunAt at;
  DWLevelManager* level = DWLevelManager::FindInstance();
  for (int frame = 0; frame < seconds * 60 * framesPerMoment; ++frame) {
    game.Step();
    if (level && !level->currentPlayableCharacters.empty())
      if (PlayableCharacter* runner = level->currentPlayableCharacters.front().Get())
        at.peak = std::max(at.peak, runner->transform().position().y);
  }
  at.points = GameManager::Instance().Points();
  at.status = GameManager::Instance().Status();
  if (!level || level->currentPlayableCharacters.empty()) return at;
  at.runningTime = level->RunningTime;
  at.lastFrameScroll = level->Speed * Time::DeltaTime();
  if (PlayableCharacter* runner = level->currentPlayableCharacters.front().Get()) {
    at.runnerX = runner->transform().position().x;
    at.runnerY = runner->transform().position().y;
  }
  return at;
}

TEST(AssistPace, AtHalfSpeedTheCityIsTheSameRunAtHalfThePace) {
  const RunAt normal = PlayTheCity(100, 6);
  const RunAt half = PlayTheCity(50, 6);
  ASSERT_EQ(normal.status, GameStatus::GameInProgress) << GameStatusName(normal.status);
  ASSERT_EQ(half.status, GameStatus::GameInProgress) << GameStatusName(half.status);
  EXPECT_NEAR(half.runningTime, normal.runningTime, 0.05f) << "twice the frames, the same time of the run";
  EXPECT_NEAR(half.points, normal.points, 0.01f) << "the same presses, the same points";
  // The runner's controls act once a frame, and the slower game has twice the frames: the jump is the same jump
  // to well under a hundredth of its height.
  EXPECT_GT(normal.peak, 1.0f) << "the jump was made";
  EXPECT_NEAR(half.peak, normal.peak, normal.peak * 0.01f);
  EXPECT_NEAR(half.runnerX, normal.runnerX, 0.01f);
  EXPECT_NEAR(half.runnerY, normal.runnerY, 0.01f);
  EXPECT_NEAR(half.lastFrameScroll, normal.lastFrameScroll / 2.0f, normal.lastFrameScroll * 0.02f)
      << "the world goes by at half the speed";
}

}  // namespace
}  // namespace dw::test
