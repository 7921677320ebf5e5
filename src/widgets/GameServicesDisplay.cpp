/*
 * Fills a panel of scores and a panel of trophies from the game services' records and the player's
 * level progress, and shows one at a time. The Display methods write their rows or cards first and
 * call Show last, which swaps the panels and moves the selection inside; CloseDisplay hides both
 * and hands the selection back. A level's index links the data: it is cast to a leaderboard or
 * achievement enumerator, looked up in the level list and used to pick the row or card. Choosing a
 * leaderboard only stores it, so the choice must come before DisplayLevelLeaderboard.
 */
#include "GameServicesDisplay.hpp"

#include <algorithm>

#include "AchievementCard.hpp"
#include "ScoreRow.hpp"
#include "core/LevelList.hpp"
#include "platform/assets/Resources.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/EventSystem.hpp"
#include "progress/PlayerData.hpp"
#include "widgets/MenuFocus.hpp"

namespace dw {

namespace {

// Bounds both loops over levels, so enumerators 0 to 9 are cast from it, and it is the total in
// the trophy count. It does not follow the level list's length.
constexpr int kLevelCount = 10;

// A reference that resolves to nothing is skipped.
void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

void SetText(const Ref<ui::Text>& text, const std::string& value) {
  if (ui::Text* t = text.Get()) t->text = value;
}

// The level of each leaderboard and achievement: both enumerations follow the level list's order.
const LevelInfo* LevelAt(int levelIndex) {
  // Load is reached only when the Resources service exists. On nullptr the callers fall back: the
  // label becomes the identifier and the objectives count as unrecorded.
  if (!Services::Find<Resources>()) return nullptr;
  AssetRef<LevelList> list = Resources::Load<LevelList>("LevelList");
  if (!list || levelIndex < 0 || levelIndex >= static_cast<int>(list->levelList.size())) return nullptr;
  return &list->levelList[static_cast<std::size_t>(levelIndex)];
}

std::string LevelLabel(int levelIndex, std::string_view id) {
  const LevelInfo* level = LevelAt(levelIndex);
  const std::string name = level ? level->nameTranslated.ToString() : "";
  // An unknown level or an empty translation shows the raw identifier, such as "LeaderboardCity".
  return name.empty() ? std::string(id) : name;
}

// The components of a container's children, in order (children without one are skipped).
template <class T>
std::vector<T*> ChildrenWith(const Ref<GameObject>& container) {
  // Skipping shifts positions: with a plain heading as first child, the second child becomes
  // element 0. The callers take the element's position as rank or level index.
  std::vector<T*> found;
  if (GameObject* parent = container.Get())
    for (Transform* child : parent->transform().children())
      if (T* component = child->gameObject().GetComponent<T>()) found.push_back(component);
  return found;
}

}  // namespace

// The handlers are bound to these exact strings, so a renamed method must keep its string for
// senders of the old name to reach it.
void GameServicesDisplay::DeclareMessages() {
  DefineMessage("DisplayLevelLeaderboard", &GameServicesDisplay::DisplayLevelLeaderboard);
  DefineMessage("DisplayLeaderboard", &GameServicesDisplay::DisplayLeaderboard);
  DefineMessage("DisplayAchivement", &GameServicesDisplay::DisplayAchivement);
  DefineMessage("CloseDisplay", &GameServicesDisplay::CloseDisplay);
}

// If a panel starts out active, this close finds no opener yet and sends the selection to the
// parent's first control.
void GameServicesDisplay::Awake() { CloseDisplay(); }

void GameServicesDisplay::SetLeaderbaordName(LeaderboardNames name) { leaderboardName = name; }

void GameServicesDisplay::SetLeaderboard(std::string_view leaderboardId) {
  // An unknown identifier leaves the previous leaderboard chosen.
  if (const auto name = EnumFromName<LeaderboardNames>(leaderboardId))
    leaderboardName = *name;
  else
    Log::Warning("game services: no level has the leaderboard '", leaderboardId, "'");
}

void GameServicesDisplay::Show(bool leaderboard) {
  // Remember who opened the panel (unless one panel replaces the other), to hand the selection back on closing.
  const bool wasOpen =
      (leaderboardPanel && leaderboardPanel->activeFlag()) || (achievementPanel && achievementPanel->activeFlag());
  // wasOpen has to be read before the panels change below. Going from scores straight to trophies
  // keeps the button that opened the scores, not a control inside the panel being hidden.
  if (ui::EventSystem* events = ui::EventSystem::current(); events && !wasOpen)
    opener_ = Ref<GameObject>(events->selected());
  // Activation comes before the focus call, since FocusFirstControl ignores a view that is not
  // active in the tree.
  SetActive(leaderboardPanel, leaderboard);
  SetActive(achievementPanel, !leaderboard);
  // The keys and a controller carry on inside the panel that just opened.
  if (GameObject* panel = (leaderboard ? leaderboardPanel : achievementPanel).Get()) FocusFirstControl(*panel);
}

void GameServicesDisplay::ShowEmptyState(bool empty, const TranslatedText& text) {
  SetActive(emptyState, empty);
  if (empty) SetText(emptyText, text.ToString());
}

// Rank 0 marks a row without a place: it gets no number and its medal is disabled.
void GameServicesDisplay::FillRow(ScoreRow& row, int rank, const std::string& label, const std::string& score) {
  row.gameObject().SetActive(true);
  SetText(row.rank, rank > 0 ? std::to_string(rank) : "");
  SetText(row.label, label);
  SetText(row.score, score);
  if (ui::Image* medal = row.medal.Get()) {
    medal->SetEnabled(rank > 0);
    // The clamp keeps rank 0 from turning into a huge unsigned index. With three podium colours,
    // rank 3 gives index 2 and takes the last of them, while rank 4 gives index 3 and takes
    // otherRankColor.
    const std::size_t podium = static_cast<std::size_t>(std::max(rank - 1, 0));
    medal->color = rank > 0 && podium < podiumColors.size() ? podiumColors[podium] : otherRankColor;
  }
}

void GameServicesDisplay::DisplayLevelLeaderboard() {
  const std::string_view id = EnumToName(leaderboardName);
  const std::vector<std::int64_t> scores = GameServices::Instance().BestScores(id);
  // The enumerator's value doubles as the level's index in the level list.
  const int level = static_cast<int>(leaderboardName);
  SetText(leaderboardTitle, levelLeaderboardTitle.ToString() + "\n" + LevelLabel(level, id));
  SetActive(allRows, false);
  SetActive(levelRows, !scores.empty());
  const std::vector<ScoreRow*> rows = ChildrenWith<ScoreRow>(levelRows);
  // The rows limit what is listed, and the scores keep the order they arrive in. With 5 rows, 2
  // scores fill ranks 1 and 2 and hide three rows; 8 scores show the first 5.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i < scores.size())
      FillRow(*rows[i], static_cast<int>(i) + 1, "", std::to_string(scores[i]));
    else
      rows[i]->gameObject().SetActive(false);
  }
  ShowEmptyState(scores.empty(), emptyLevelText);
  Show(true);
}

void GameServicesDisplay::DisplayLeaderboard() {
  GameServices& services = GameServices::Instance();
  SetText(leaderboardTitle, allLeaderboardsTitle.ToString());
  SetActive(levelRows, false);
  const std::vector<ScoreRow*> rows = ChildrenWith<ScoreRow>(allRows);
  bool any = false;
  // Stops at the shorter of the level count and the rows, so fewer rows never index past the end.
  for (int level = 0; level < kLevelCount && level < static_cast<int>(rows.size()); ++level) {
    const std::string_view id = EnumToName(static_cast<LeaderboardNames>(level));
    const std::vector<std::int64_t> scores = services.BestScores(id);
    any = any || !scores.empty();
    // Rank 0 because a row stands for a level here, not a place. Only the front score is used,
    // which relies on the best coming first.
    FillRow(*rows[static_cast<std::size_t>(level)], 0, LevelLabel(level, id),
            scores.empty() ? noScoreText.ToString() : std::to_string(scores.front()));
  }
  // One score on one level is enough to show the whole list; the other levels then carry
  // noScoreText.
  SetActive(allRows, any);
  ShowEmptyState(!any, emptyAllText);
  Show(true);
}

void GameServicesDisplay::DisplayAchivement() {
  GameServices& services = GameServices::Instance();
  const std::vector<AchievementCard*> cards = ChildrenWith<AchievementCard>(achievementCards);
  int won = 0;
  for (int level = 0; level < kLevelCount && level < static_cast<int>(cards.size()); ++level) {
    AchievementCard& card = *cards[static_cast<std::size_t>(level)];
    const std::string_view id = EnumToName(static_cast<AchievementNames>(level));
    const bool unlocked = services.IsAchievementUnlocked(id);
    won += unlocked ? 1 : 0;
    const LevelInfo* info = LevelAt(level);
    // The key must be built just as levelName is in PlayerLevelData: "Level" plus the short name.
    // A null record leaves the objectives unmet unless the trophy is won.
    const PlayerLevelData* record = info ? PlayerData::GetPlayerLevelData("Level" + info->name) : nullptr;
    SetText(card.title, LevelLabel(level, id));
    SetText(card.status, (unlocked ? achievementTitle : lockedText).ToString());
    if (ui::Text* status = card.status.Get()) {
      // A won trophy's line stands out by weight as well as colour, so it reads without colour too.
      status->color = unlocked ? unlockedStatusColor : lockedStatusColor;
      status->fontStyle = unlocked ? ui::FontStyle::Bold : ui::FontStyle::Normal;
    }
    if (ui::Image* picture = card.picture.Get()) picture->color = unlocked ? Color::White() : lockedPictureColor;
    if (ui::Image* badge = card.badge.Get()) badge->sprite = (unlocked ? unlockedBadge : lockedBadge).Get();
    // A won trophy shows its three objectives as met, even when the local progress lacks them.
    auto mark = [&](const Ref<ui::Image>& image, bool met) {
      if (ui::Image* picture = image.Get()) picture->sprite = (met || unlocked ? metSprite : unmetSprite).Get();
    };
    mark(card.finishMark, record && record->hasPassedFinishLine);
    mark(card.collectiblesMark, record && record->hasPickUpAllCollectible);
    mark(card.scoreMark, record && record->hasBeatedTragetScore);
  }
  SetText(achievementCount, std::to_string(won) + " / " + std::to_string(kLevelCount));
  Show(false);
}

void GameServicesDisplay::CloseDisplay() {
  const bool wasOpen =
      (leaderboardPanel && leaderboardPanel->activeFlag()) || (achievementPanel && achievementPanel->activeFlag());
  SetActive(leaderboardPanel, false);
  SetActive(achievementPanel, false);
  // With nothing open, the selection and the remembered opener stay as they are.
  if (!wasOpen) return;
  ui::EventSystem* events = ui::EventSystem::current();
  GameObject* opener = opener_.Get();
  // An opener that is gone or hidden cannot take the selection, so the first control of the
  // parent's view gets it instead.
  if (events && opener && opener->activeInTree())
    events->SetSelected(opener);
  else if (owner() && gameObject().transform().parent())
    FocusFirstControl(gameObject().transform().parent()->gameObject());
  // Show stores an opener only when there is an event system, so clearing it keeps an old one from
  // being used at a later close.
  opener_ = {};
}

void GameServicesDisplay::LoginComplete(bool success) { Log::Info(success ? "Login Success" : "Login Fail"); }

}  // namespace dw
