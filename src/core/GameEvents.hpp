/*
 * Gives the names of game events as shared constants, so that code raising an event and code
 * listening for it use the same spelling. Being inline constexpr, they can be included from
 * several source files and still have one definition. Changing a text here also affects listeners
 * that compare against a literal or take the name from data.
 */
#pragma once
#include <string_view>

namespace dw::events {

/// The game's event names, exact and case-sensitive; listeners compare the whole name.
inline constexpr std::string_view kGameStart = "GameStart";
inline constexpr std::string_view kPauseOn = "PauseOn";
inline constexpr std::string_view kPauseOff = "PauseOff";
inline constexpr std::string_view kJump = "Jump";
inline constexpr std::string_view kMainActionEnd = "MainActionEnd";
inline constexpr std::string_view kKillPlayer = "KillPlayer";
inline constexpr std::string_view kLifeLost = "LifeLost";
inline constexpr std::string_view kLetterChange = "LetterChange";
inline constexpr std::string_view kCollectableObjectPickup = "CollectableObjectPickup";
inline constexpr std::string_view kPowerUpChange = "PowerUpChange";
inline constexpr std::string_view kPlayableCharactersInstantiated = "PlayableCharactersInstantiated";
inline constexpr std::string_view kCameraOffSetDown = "CameraOffSetDown";
inline constexpr std::string_view kCameraOffSetUp = "CameraOffSetUp";
inline constexpr std::string_view kGameOver = "GameOver";
inline constexpr std::string_view kGoalReached = "GoalReached";

}  // namespace dw::events
