/*
 * Fills and shows two panels, one for scores and one for achievements, from the game services'
 * records. Each Display method builds its text first and then calls Show, which opens one panel,
 * hides the other and moves the focus. The value of leaderboardName selects the level for the
 * single-level list, so it has to be set before DisplayLevelLeaderboard runs.
 */
#include "GameServicesDisplay.hpp"

#include <algorithm>

#include "core/LevelList.hpp"
#include "menus/main/MenuFocus.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/GameServices.hpp"

namespace dw {

namespace {

// The lists cast 0 to 9 to both LeaderboardNames and AchievementNames and use the same number as
// the level list index. A change in the number or order of levels must be made in all of them
// together.
constexpr int kLevelCount = 10;

void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

// The level of each leaderboard and achievement: both enumerations follow the level list's order.
std::string LevelDisplayName(int levelIndex) {
  // A missing resource system, a missing list or an index outside it all give an empty name, which
  // LevelLabel replaces with the identifier.
  if (Resources::Exists())
    if (AssetRef<LevelList> list = Resources::Load<LevelList>("LevelList"))
      if (levelIndex >= 0 && levelIndex < static_cast<int>(list->levelList.size()))
        return list->levelList[static_cast<std::size_t>(levelIndex)].nameTranslated.ToString();
  return "";
}

std::string LevelLabel(int levelIndex, std::string_view id) {
  const std::string name = LevelDisplayName(levelIndex);
  return name.empty() ? std::string(id) : name;
}

}  // namespace

void GameServicesDisplay::DeclareMessages() {
  DefineMessage("DisplayLevelLeaderboard", &GameServicesDisplay::DisplayLevelLeaderboard);
  DefineMessage("DisplayLeaderboard", &GameServicesDisplay::DisplayLeaderboard);
  DefineMessage("DisplayAchivement", &GameServicesDisplay::DisplayAchivement);
  DefineMessage("CloseDisplay", &GameServicesDisplay::CloseDisplay);
}

// A panel left active in the prefab is closed here as well.
void GameServicesDisplay::Awake() { CloseDisplay(); }

void GameServicesDisplay::SetLeaderbaordName(LeaderboardNames name) { leaderboardName = name; }

void GameServicesDisplay::SetLeaderboard(std::string_view leaderboardId) {
  // An unknown identifier leaves the previously chosen leaderboard in place.
  if (const auto name = EnumFromName<LeaderboardNames>(leaderboardId))
    leaderboardName = *name;
  else
    Log::Warning("game services: no level has the leaderboard '", leaderboardId, "'");
}

void GameServicesDisplay::Show(bool leaderboard) {
  SetActive(leaderboardPanel, leaderboard);
  SetActive(achievementPanel, !leaderboard);
  // The keys and a controller carry on inside the panel that just opened.
  if (GameObject* panel = (leaderboard ? leaderboardPanel : achievementPanel).Get()) FocusFirstControl(*panel);
}

void GameServicesDisplay::DisplayLevelLeaderboard() {
  const std::string_view id = EnumToName(leaderboardName);
  // The enumerator's name is the key the scores are looked up by, so renaming an enumerator
  // changes which scores are found.
  const std::vector<std::int64_t> scores = GameServices::Instance().BestScores(id);
  const int level = static_cast<int>(leaderboardName);
  if (ui::Text* title = leaderboardTitle.Get())
    title->text = levelLeaderboardTitle.ToString() + "\n" + LevelLabel(level, id);
  std::string lines;
  // A negative linesShown is raised to 0 before the cast, which would otherwise turn it into a
  // huge count. With 5 lines allowed and 3 scores, 3 are listed.
  const std::size_t shown = std::min(scores.size(), static_cast<std::size_t>(std::max(linesShown, 0)));
  for (std::size_t i = 0; i < shown; ++i) lines += std::to_string(i + 1) + ".  " + std::to_string(scores[i]) + "\n";
  // The placeholder stands for the whole list, also when linesShown is 0.
  if (ui::Text* text = leaderboardLines.Get()) text->text = lines.empty() ? emptyLine : lines;
  Show(true);
}

void GameServicesDisplay::DisplayLeaderboard() {
  GameServices& services = GameServices::Instance();
  std::string lines;
  for (int level = 0; level < kLevelCount; ++level) {
    const std::string_view id = EnumToName(static_cast<LeaderboardNames>(level));
    const std::vector<std::int64_t> scores = services.BestScores(id);
    // The first score is shown as the best, which relies on BestScores listing the best one first.
    lines += LevelLabel(level, id) + "  " + (scores.empty() ? emptyLine : std::to_string(scores.front())) + "\n";
  }
  if (ui::Text* title = leaderboardTitle.Get()) title->text = allLeaderboardsTitle.ToString();
  if (ui::Text* text = leaderboardLines.Get()) text->text = lines;
  Show(true);
}

void GameServicesDisplay::DisplayAchivement() {
  GameServices& services = GameServices::Instance();
  std::string lines;
  for (int level = 0; level < kLevelCount; ++level) {
    const std::string_view id = EnumToName(static_cast<AchievementNames>(level));
    const bool unlocked = services.IsAchievementUnlocked(id);
    // Rich text: an unlocked trophy in gold, a locked one greyed out.
    lines += std::string(unlocked ? "<color=#f2b51c>" : "<color=#8a90a0>") + LevelLabel(level, id) + "  " +
             (unlocked ? achievementTitle.ToString() : emptyLine) + "</color>\n";
  }
  if (ui::Text* text = achievementLines.Get()) text->text = lines;
  Show(false);
}

void GameServicesDisplay::CloseDisplay() {
  // Read before the panels are hidden, since afterwards both flags would be false.
  const bool wasOpen =
      (leaderboardPanel && leaderboardPanel->activeFlag()) || (achievementPanel && achievementPanel->activeFlag());
  SetActive(leaderboardPanel, false);
  SetActive(achievementPanel, false);
  // The focus returns to this object's first control only if a panel was open, so a call with
  // nothing shown leaves it alone.
  if (wasOpen) FocusFirstControl(gameObject());
}

void GameServicesDisplay::LoginComplete(bool success) { Log::Info(success ? "Login Success" : "Login Fail"); }

}  // namespace dw
