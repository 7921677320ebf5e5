/*
 * Loads and stores the assist settings and keeps the game speed on its scale. Current finds the
 * preferences and passes them to Read with the edition's answer from Offered; Read and Write both
 * put the speed through OnScale.
 */
#include "AssistOptions.hpp"

#include <algorithm>

#include "GameEdition.hpp"
#include "TranslatedText.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Services.hpp"
#include "platform/storage/Preferences.hpp"

namespace dw {

bool AssistOptions::Offered() { return CurrentGameEdition() != GameEdition::Kiosk; }

int AssistOptions::OnScale(int percent) {
  const int clamped = std::clamp(percent, kSlowestPercent, kNormalPercent);
  // Half a step is added before the whole-number division, which rounds to the nearest step: 74
  // gives 70 and 75 gives 80, while 30 was already clamped to 50.
  return (clamped + kPercentStep / 2) / kPercentStep * kPercentStep;
}

int AssistOptions::NextSlowerPercent(int percent) {
  const int next = OnScale(percent) - kPercentStep;
  // From 50 the step down gives 40, below the scale, so the choice wraps to 100.
  return next < kSlowestPercent ? kNormalPercent : next;
}

AssistOptions AssistOptions::Read(const Preferences& preferences, bool assistsOffered) {
  AssistOptions options;
  options.reduceMotion = preferences.GetInt(kReduceMotionKey, 0) != 0;
  // Reduced motion is read before this return, so it holds even where assists are not offered.
  if (!assistsOffered) return options;
  const int stored = preferences.GetInt(kGameSpeedKey, kNormalPercent);
  options.gameSpeedPercent = OnScale(stored);
  if (options.gameSpeedPercent != stored)
    Log::Warning("assists: the stored game speed ", stored, " % is not on the scale; ", options.gameSpeedPercent,
                 " % is used");
  options.noDeaths = preferences.GetInt(kNoDeathsKey, 0) != 0;
  return options;
}

AssistOptions AssistOptions::Current() {
  const Preferences* preferences = Services::Find<Preferences>();
  return preferences ? Read(*preferences, Offered()) : AssistOptions{};
}

std::string AssistOptions::MarkText() {
  return TranslatedText{LocalizedTextKey::EndScreen_AssistedRun, "EndScreen_AssistedRun"}.ToString();
}

void AssistOptions::Write(Preferences& preferences) const {
  preferences.SetInt(kGameSpeedKey, OnScale(gameSpeedPercent));
  preferences.SetInt(kNoDeathsKey, noDeaths ? 1 : 0);
  preferences.SetInt(kReduceMotionKey, reduceMotion ? 1 : 0);
  preferences.Save();
}

}  // namespace dw
