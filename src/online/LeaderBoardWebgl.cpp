/*
 * Requests a ranking, keeps the reply in list and shows it one page at a time in a fixed set of
 * row objects. A request hides the ranking behind the spinner; OnDataReceive stores the entries,
 * finds the player's page if asked, fills the rows and shows them. currentIndex is the list index
 * of the first row, and the arrows move it between 0 and maxIndex. The team and team player
 * rankings reuse this path with their own request, row name and test for the current player. The
 * share buttons open pages named in the settings.
 */
#include "LeaderBoardWebgl.hpp"

#include <algorithm>
#include <cstdio>

#include "LeaderboardSelector.hpp"
#include "RegisterScreenWebgl.hpp"
#include "TeamNameText.hpp"
#include "WebGlLeaderboard.hpp"
#include "menus/map/PopUpSpawn.hpp"
#include "platform/engine/Log.hpp"
#include "platform/services/WebPageOpener.hpp"
#include "platform/storage/DeploymentSettings.hpp"

namespace dw {
namespace {

// The search goes on after the inserted text, so a replacement that contains `from` cannot loop.
// `from` must not be empty, because an empty string is found at every position.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

/// A setting of the "online" section ("" when missing).
std::string OnlineSetting(const char* name) {
  if (!Services::Find<DeploymentSettings>()) return {};
  const Json& online = Services::Get<DeploymentSettings>().Section("online");
  auto it = online.find(name);
  // A value that is not a string counts as missing.
  return it != online.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// `text` as one query parameter value.
std::string QueryValue(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string value;
  for (const char c : text) {
    // The unsigned copy keeps the shift below within 0 to 15 for bytes above 127, which a signed
    // char would make negative.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      value.push_back(c);
    } else {
      // Other bytes are written one by one as two hex digits: a space becomes %20, and é, two
      // bytes in UTF-8, becomes %C3%A9.
      value.push_back('%');
      value.push_back(kHex[byte >> 4]);
      value.push_back(kHex[byte & 15]);
    }
  }
  return value;
}

void OpenSharePage(const char* pageSetting) {
  const std::string page = OnlineSetting(pageSetting);
  if (page.empty()) {
    Log::Error("share: the settings name no online.", pageSetting);
    return;
  }
  // The values are encoded before they are inserted, so their braces turn into %7B and %7D and the
  // second replacement cannot hit text that came from the first.
  const std::string url = Replace(Replace(page, "{url}", QueryValue(OnlineSetting("eventPage"))), "{hashtag}",
                                  QueryValue(OnlineSetting("eventHashtag")));
  if (WebPageOpener* opener = Services::Find<WebPageOpener>())
    opener->Open(url);
  else
    Log::Error("share: nothing here opens web pages");
}

}  // namespace

void LeaderBoardWebgl::DeclareMessages() {
  DefineMessage("OnArrowUp", [this] { OnArrowUp(); });
  DefineMessage("OnArrowDown", [this] { OnArrowDown(); });
  DefineMessage("OnFacebookButtonPress", &LeaderBoardWebgl::OnFacebookButtonPress);
  DefineMessage("OnTwitterButtonPress", &LeaderBoardWebgl::OnTwitterButtonPress);
}

void LeaderBoardWebgl::BeginRequest() {
  isInit = true;
  if (GameObject* shown = leaderboard.Get()) shown->SetActive(false);
  if (GameObject* spinner = loading.Get()) spinner->SetActive(true);
}

std::function<void(std::optional<Json>)> LeaderBoardWebgl::Receiver() {
  // The reply can arrive after this view is gone; the Ref is then empty and the data is dropped.
  const Ref<LeaderBoardWebgl> self(*this);
  return [self](std::optional<Json> received) {
    if (LeaderBoardWebgl* view = self.Get()) view->OnDataReceive(std::move(received));
  };
}

void LeaderBoardWebgl::InitLeaderBoard(const std::string& levelName) {
  // Comes before the request, so that even a reply delivered during the call would not be hidden
  // again by it.
  BeginRequest();
  WebGlLeaderboard::GetLeaderboard(levelName, Receiver(), *this);
}

void LeaderBoardWebgl::OnDataReceive(std::optional<Json> received) {
  // No reply and a reply that is not an array are both failures, and the previous list stays as it
  // was.
  if (!received || !received->is_array()) {
    if (!PopUpFailGetLeaderboard) {
      Log::Error(name(), ": the ranking could not be loaded and has no pop-up to say so");
      return;
    }
    SpawnPopUp(PopUpFailGetLeaderboard, transform());
    return;
  }
  list.assign(received->begin(), received->end());
  const int count = static_cast<int>(list.size());
  // First index of the last page of ten: 25 entries give 20, and 20 entries give 10. Without the
  // minus one, 20 entries would lead to an empty third page.
  maxIndex = count > 0 ? (count - 1) / 10 * 10 : 0;
  if (findPlayer) {
    // When nobody matches, playerIndex keeps its earlier value, so the entry it points to is
    // tested again below. The comparison with count comes first because that index may lie past
    // the end of a shorter or empty list.
    FindPlayerIndex();
    // Only a player who is in the list has a rank to tell ("Rank 1 of 25" for one who is not would be false).
    const bool found = playerIndex < count && IsCurrentPlayer(list[static_cast<std::size_t>(playerIndex)]);
    // Ranks are told from one: index 4 in a list of 25 fills in 5 and 25.
    std::string line = Replace(rankTranslatedText.ToString(), "{0}", std::to_string(playerIndex + 1));
    if (ui::Text* rank = rankText.Get()) rank->text = found ? Replace(line, "{1}", std::to_string(count)) : "";
  }
  // The rows are filled before the ranking is switched on, so the old page does not show.
  UpdateLeaderboard();
  if (GameObject* shown = leaderboard.Get()) shown->SetActive(true);
  if (GameObject* spinner = loading.Get()) spinner->SetActive(false);
}

std::string LeaderBoardWebgl::Member(const Json& entry, const char* member) {
  if (!entry.is_object()) return {};
  auto it = entry.find(member);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string LeaderBoardWebgl::ScoreText(const Json& entry) {
  if (!entry.is_object()) return {};
  auto it = entry.find("score");
  // A missing or non-numeric score gives an empty text instead of a zero.
  if (it == entry.end() || !it->is_number()) return {};
  char text[32];
  // Seven significant digits without trailing zeros: 1200.0 prints as 1200 and 12.5 as 12.5. From
  // ten million up the format changes to an exponent, such as 1e+07.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(it->get<float>()));
  return text;
}

bool LeaderBoardWebgl::IsCurrentPlayer(const Json& entry) const {
  // Without registration data no entry counts as the player's.
  return RegisterScreenWebgl::SPD && Member(entry, "email") == RegisterScreenWebgl::SPD->email;
}

std::string LeaderBoardWebgl::RowName(const Json& entry) const { return Member(entry, "pseudo"); }

void LeaderBoardWebgl::FindPlayerIndexBy() {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (IsCurrentPlayer(list[i])) {
      playerIndex = static_cast<int>(i);
      break;
    }
  // Rounds down to the start of the page of ten, so index 23 opens at 20. The clamp keeps an index
  // left from a longer list within this one.
  currentIndex = std::clamp(playerIndex / 10 * 10, 0, maxIndex);
}

void LeaderBoardWebgl::FindPlayerIndex() { FindPlayerIndexBy(); }

// `i` is an index into the whole list, not the page, and must be in range; UpdateLeaderboard
// checks it before calling.
void LeaderBoardWebgl::FillRow(GameObject& row, int i, const std::string& shownName, bool current) {
  const std::vector<ui::Text*> texts = row.GetComponentsInChildren<ui::Text>(true);
  // The row's highlight is its child of that name; the row's other pictures stay as they are.
  GameObject* highlight = nullptr;
  for (Transform* child : row.transform().children())
    if (child->gameObject().name == "Highlight") highlight = &child->gameObject();
  // The texts are taken by position: rank, name, score. A row with fewer than three keeps the
  // texts it has.
  if (texts.size() >= 3) {
    texts[0]->text = std::to_string(i + 1) + ".";
    texts[1]->text = " " + shownName;
    texts[2]->text = ScoreText(list[static_cast<std::size_t>(i)]);
  }
  if (findPlayer) {
    // Both colours are set explicitly because a row is reused for other entries, and a highlight
    // from the previous page would otherwise stay.
    for (std::size_t t = 0; t < texts.size() && t < 3; ++t)
      texts[t]->color = current ? highlightTextColor : rowTextColor;
    if (highlight) highlight->SetActive(current);
  }
  row.SetActive(true);
}

void LeaderBoardWebgl::UpdateLeaderboard() {
  const int count = static_cast<int>(list.size());
  for (int r = 0; r < RowCount(); ++r) {
    GameObject* row = leaderboards[static_cast<std::size_t>(r)].Get();
    if (!row) continue;
    const int i = currentIndex + r;
    // Rows past the end are hidden: with ten rows, the page at 20 of 25 entries fills five and
    // hides five.
    if (i < 0 || i >= count) {
      row->SetActive(false);
      continue;
    }
    const Json& entry = list[static_cast<std::size_t>(i)];
    FillRow(*row, i, RowName(entry), IsCurrentPlayer(entry));
  }
  RefreshArrows();
}

// Both arrows depend on currentIndex and maxIndex, so this runs after each refill. With ten rows
// and maxIndex 20, index 0 allows only down, 10 allows both and 20 only up.
void LeaderBoardWebgl::RefreshArrows() {
  auto set = [this](const Ref<ui::Button>& button, const Ref<ui::Image>& body, bool usable) {
    if (ui::Button* arrow = button.Get()) arrow->interactable = usable;
    if (ui::Image* image = body.Get()) image->color = usable ? enableColor : disableColor;
  };
  set(buttonArrowUp, bodyArrowUp, currentIndex >= RowCount());
  set(buttonArrowDown, bodyArrowDown, currentIndex != maxIndex);
}

void LeaderBoardWebgl::OnArrowDown() {
  // The clamp stops at the last page: with ten rows and maxIndex 20, a press at 20 stays there.
  currentIndex = std::clamp(currentIndex + RowCount(), 0, maxIndex);
  UpdateLeaderboard();
}

void LeaderBoardWebgl::OnArrowUp() {
  currentIndex = std::clamp(currentIndex - RowCount(), 0, maxIndex);
  UpdateLeaderboard();
}

void LeaderBoardWebgl::AddPlayerEntry(const std::string& playerName, const std::string& rank,
                                      const std::string& score) {
  // An empty rank clears only the rank line; the name and score texts are left alone.
  if (rank.empty()) {
    if (ui::Text* line = rankText.Get()) line->text.clear();
    return;
  }
  if (ui::Text* line = rankText.Get()) line->text = rank + ".";
  if (ui::Text* nameText = playerNameText.Get()) nameText->text = " " + playerName;
  if (ui::Text* points = scoreText.Get()) points->text = score;
}

void LeaderBoardWebgl::OnFacebookButtonPress() { OpenSharePage("shareFacebook"); }
void LeaderBoardWebgl::OnTwitterButtonPress() { OpenSharePage("shareTwitter"); }

// The team ranking.

void LeaderboardTeam::InitLeaderBoard(const std::string& levelName) {
  BeginRequest();
  WebGlLeaderboard::GetTeamLeaderboard(levelName, Receiver(), *this);
}

std::string LeaderboardTeam::RowName(const Json& entry) const { return UnescapeTeamName(Member(entry, "name")); }

bool LeaderboardTeam::IsCurrentPlayer(const Json& entry) const {
  // The entry's name is unescaped before the comparison, as it is for display, so the registered
  // team is compared with the readable form.
  return RegisterScreenWebgl::SPD && UnescapeTeamName(Member(entry, "name")) == RegisterScreenWebgl::SPD->team;
}

void LeaderboardTeam::FindPlayerIndex() {
  for (const Json& entry : list) Log::Info("team ranking: ", Member(entry, "name"));
  FindPlayerIndexBy();
}

void LeaderboardTeam::UpdateLeaderboard() { LeaderBoardWebgl::UpdateLeaderboard(); }

void LeaderboardTeam::TeamPlayerButtonPress(const std::string& /*teamID*/, const std::string& /*name*/) {}

// The ranking of one team's players.

void LeaderBoardTeamPlayer::InitLeaderBoard(const std::string& levelName, const std::string& teamID,
                                            const std::string& teamName) {
  BeginRequest();
  WebGlLeaderboard::GetTeamPlayerLeaderboard(levelName, teamID, Receiver(), *this);
  // Set right after the request is made, so the title does not wait for the reply.
  if (ui::Text* title = Title.Get()) title->text = titleTeamPlayer.ToString() + " " + teamName;
}

std::string LeaderBoardTeamPlayer::RowName(const Json& entry) const { return Member(entry, "name"); }

bool LeaderBoardTeamPlayer::IsCurrentPlayer(const Json& entry) const {
  // The row shows "name", but the player is still recognised by e-mail, so two players with the
  // same name are not confused.
  return LeaderBoardWebgl::IsCurrentPlayer(entry);
}

void LeaderBoardTeamPlayer::FindPlayerIndex() { FindPlayerIndexBy(); }

void LeaderBoardTeamPlayer::UpdateLeaderboard() { LeaderBoardWebgl::UpdateLeaderboard(); }

void LeaderboardTeam::VisitRefs(RefVisitor& visitor) { VisitFieldRefs(*this, visitor); }
void LeaderBoardTeamPlayer::VisitRefs(RefVisitor& visitor) { VisitFieldRefs(*this, visitor); }

}  // namespace dw
