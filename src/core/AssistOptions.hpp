#pragma once
#include <string>

namespace dw {

class Preferences;

/// The player's assists and comfort settings, kept in the preferences. The assists (a slower game, no deaths)
/// mark a run as assisted: it still finishes the level, but its points count for no best score, achievement or
/// leaderboard. Reduced motion is a comfort setting and marks nothing. The kiosk never offers assists, so its
/// boards only ever see plain runs.
struct AssistOptions {
  static constexpr const char* kGameSpeedKey = "AssistGameSpeed";
  static constexpr const char* kNoDeathsKey = "AssistNoDeaths";
  static constexpr const char* kReduceMotionKey = "ReduceMotion";
  static constexpr int kSlowestPercent = 50;
  static constexpr int kNormalPercent = 100;
  static constexpr int kPercentStep = 10;

  /// The game's speed in percent of normal: 50 to 100 in steps of 10.
  int gameSpeedPercent = kNormalPercent;
  /// Hazards do not kill; a fall out of the level puts the runner back without costing a life.
  bool noDeaths = false;
  /// No screen shake and no near background layer.
  bool reduceMotion = false;

  /// What the preferences hold for the running edition (all off without preferences; the assists off in the
  /// kiosk). A stored speed off the 50..100 by 10 scale, from an edited or old file, reads as the nearest step.
  [[nodiscard]] static AssistOptions Current();
  [[nodiscard]] static AssistOptions Read(const Preferences& preferences, bool assistsOffered);
  /// Stores the options in the preferences (saved with them).
  void Write(Preferences& preferences) const;

  /// Whether the edition lets the player turn assists on (every edition but the kiosk).
  [[nodiscard]] static bool Offered();
  /// Whether a run played with these options is an assisted one.
  [[nodiscard]] bool AnyAssist() const { return gameSpeedPercent != kNormalPercent || noDeaths; }
  /// The time factor the slower game runs at (0.5 .. 1).
  [[nodiscard]] float TimeFactor() const { return static_cast<float>(gameSpeedPercent) / 100.0f; }
  /// The next speed down, from 50 % back round to 100 %.
  [[nodiscard]] static int NextSlowerPercent(int percent);
  /// What an assisted run's end screen says of it ("Assisted run: not counted"), in the current language.
  [[nodiscard]] static std::string MarkText();
  /// A stored percentage brought onto the scale.
  [[nodiscard]] static int OnScale(int percent);
};

}  // namespace dw
