/*
 * Drives the lobby's screens and keeps the host's list of participants. Start links the menu and
 * the lobby manager, rebuilds the panels after a race and then serves a command-line request. From
 * there the manager pushes arrivals and failures in, while Update polls the connection and each
 * player's ready flag to refresh the display. Clients and the panels' active flags must agree,
 * which is why ShowPanel changes both together.
 */
#include "MultiplayerLobbyMenu.hpp"

#include "InkboltLobbyManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "widgets/MenuFocus.hpp"
#include "widgets/MenuSound.hpp"

namespace dw {
namespace {
constexpr const char* kGameCounterKey = "GameCounter";
constexpr float kPromptScale = 2.0f;
constexpr float kReadyPromptScale = 1.1f;
// The host's start buttons appear once the host and the first device are shown.
constexpr int kPanelsToStart = 2;

// An unset or vanished object is skipped, so callers need not check their references first.
void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetActive(shown);
}

// The keys press the host's start button as soon as it shows.
void Focus(const Ref<GameObject>& control) {
  // A control that is not active in the tree is left unselected; Update tries the start button
  // again once it shows.
  ui::EventSystem* events = ui::EventSystem::current();
  if (GameObject* o = control.Get(); events && o && o->activeInTree()) events->SetSelected(o);
}
}  // namespace

// Static, so it can be set before any menu exists. Start takes it and clears it, so a request is
// served once and a later lobby visit does not host or join by itself.
MultiplayerLobbyMenu::StartRequest MultiplayerLobbyMenu::requestedStart = MultiplayerLobbyMenu::StartRequest::None;

void MultiplayerLobbyMenu::DeclareMessages() {
  DefineMessage("OnClickHost", &MultiplayerLobbyMenu::OnClickHost);
  DefineMessage("OnClickJoin", &MultiplayerLobbyMenu::OnClickJoin);
  DefineMessage("GoToSettingScreen", &MultiplayerLobbyMenu::GoToSettingScreen);
  DefineMessage("GoToStartScreen", &MultiplayerLobbyMenu::GoToStartScreen);
  DefineMessage("GoToAdminScreen", &MultiplayerLobbyMenu::GoToAdminScreen);
  DefineMessage("ResetCounter", &MultiplayerLobbyMenu::ResetCounter);
  // The two start buttons: the first counts the game, the second (a trial start) does not.
  DefineMessage("OnAdminReadyToStartButtonPress", [this] { OnAdminReadyToStartButtonPress(true); });
  DefineMessage("OnAdminReadyToStartTestButtonPress", [this] { OnAdminReadyToStartButtonPress(false); });
}

void MultiplayerLobbyMenu::Start() {
  GameObject* holder = Engine::Get().scene().Find("LobbyManager");
  lobbyManager = Ref<InkboltLobbyManager>(holder ? holder->GetComponent<InkboltLobbyManager>() : nullptr);
  InkboltLobbyManager* lobby = lobbyManager.Get();
  // The manager reports arrivals and failures through this reference, so it must be set before a
  // request at the end of Start hosts or joins.
  if (lobby) lobby->lobbyMenu = Ref<MultiplayerLobbyMenu>(this);
  ControlActive = true;
  AdminStartOneTime = true;
  Show(startScreen, true);
  Show(settingScreen, false);
  Show(adminScreen, false);

  // No lobby gives an empty list, and the host check further down relies on it: it tests slots
  // before it touches lobby.
  const std::vector<LobbyPlayer*> slots = lobby ? lobby->lobbySlots() : std::vector<LobbyPlayer*>{};
  if (GameObject* prompt = TapToStart.Get()) {
    prompt->SetActive(false);
    prompt->transform().SetLocalScale({kPromptScale, kPromptScale, 1.0f});
    if (!slots.empty()) {
      prompt->SetActive(true);
      if (auto* image = prompt->GetComponent<ui::Image>()) image->sprite = PressReady.Get();
    }
  }
  // Every panel is hidden first because a hidden panel counts as free; one left showing would be
  // passed over when the participants are placed again.
  for (const Ref<GameObject>& panel : ClientsUI) Show(panel, false);
  Show(ButtonReady, false);
  Show(ButtonReadyTest, false);
  Clients.clear();
  panelsShown_ = 0;

  const Preferences* preferences = Services::Find<Preferences>();
  gameCounter_ = preferences ? preferences->GetInt(kGameCounterKey, 0) : 0;

  // The host back in the lobby after a race: its screen, with every participant still there.
  if (!slots.empty() && slots[0] && slots[0]->isLocalPlayer() && lobby->isServer()) {
    Show(startScreen, false);
    Show(settingScreen, true);
    Show(ButtonReady, true);
    Show(ButtonReadyTest, true);
    Focus(ButtonReady);
    for (LobbyPlayer* player : slots) {
      if (!player) continue;
      Log::Info(player->name());
      if (GameObject* panel = FirstHiddenPanel()) ShowPanel(*panel, *player);
    }
  }
  ShowCounter(gameCounter_);
  // Only an empty field takes the manager's address, so text already there is kept.
  if (ui::InputField* field = ipInput.Get(); field && lobby && field->text().empty())
    field->SetTextQuietly(lobby->networkAddress);

  // Served last, since hosting or joining changes the screens, the prompt and the status set up
  // above.
  const StartRequest request = requestedStart;
  requestedStart = StartRequest::None;
  if (request == StartRequest::Host) OnClickHost();
  if (request == StartRequest::Join) OnClickJoin();
}

void MultiplayerLobbyMenu::Update() {
  const InkboltLobbyManager* lobby = lobbyManager.Get();
  const bool connecting = !lobby || !lobby->isClient();
  // Acts only when the panel's state differs from the connection's, so the focus moves once per
  // change and not on every frame.
  if (GameObject* panel = connectPanel.Get(); panel && panel->activeFlag() != connecting) {
    panel->SetActive(connecting);
    // In the race, the main action says ready: nothing else on the screen may take it.
    if (!connecting) {
      if (ui::EventSystem* events = ui::EventSystem::current()) events->SetSelected(nullptr);
    } else {
      // Out of the race again (turned away): the ready prompt goes with it.
      Show(TapToStart, false);
      FocusFirstControl(*panel);
    }
  }
  Show(readyPromptText, lobby && lobby->isClient() && !lobby->isServer() && ControlActive);
  int shown = 0;
  // Counts the panels that are showing, not the entries in the list, so an entry whose panel is
  // gone or hidden does not help the start buttons appear. An entry whose player is gone shows no
  // ready mark.
  for (const ::dw::Clients& entry : Clients) {
    GameObject* panel = entry.clientUI.Get();
    if (!panel || !panel->activeFlag()) continue;
    ++shown;
    const LobbyPlayer* player = entry.lobbyPlayer.Get();
    if (auto* mark = panel->GetComponentInChildren<ui::Image>(true)) mark->SetEnabled(player && player->readyToBegin);
  }
  // At least two rather than exactly two: devices that join in the same frame would skip the count of two, and the
  // host could never start.
  if (shown >= kPanelsToStart) {
    Show(ButtonReady, true);
    Show(ButtonReadyTest, true);
  }
  // The host's keys press its start button unless they are on another control of its screen.
  if (ui::EventSystem* events = ui::EventSystem::current(); events && ButtonReady && ButtonReady->activeInTree()) {
    const GameObject* selected = events->selected();
    if (!selected || !selected->activeInTree()) Focus(ButtonReady);
  }
}

// The active flag is the only record of which panels are taken, so a panel returned here must be
// activated before the next search or it would be handed out twice. Returns null when all are in
// use.
GameObject* MultiplayerLobbyMenu::FirstHiddenPanel() const {
  for (const Ref<GameObject>& panel : ClientsUI)
    if (GameObject* p = panel.Get(); p && !p->activeFlag()) return p;
  return nullptr;
}

// Calling it again for the same player changes nothing, which lets the lobby manager pass its
// whole slot list after each arrival. With no free panel the player is not added to Clients.
void MultiplayerLobbyMenu::AddClientToClientList(LobbyPlayer* player) {
  if (!player) return;
  for (const ::dw::Clients& entry : Clients)
    if (entry.lobbyPlayer.Get() == player) return;
  GameObject* panel = FirstHiddenPanel();
  if (!panel) return;
  ShowPanel(*panel, *player);
}

void MultiplayerLobbyMenu::ShowPanel(GameObject& panel, LobbyPlayer& player) {
  panel.SetActive(true);
  ++panelsShown_;
  // Its ready mark is right from the first frame it shows.
  if (auto* mark = panel.GetComponentInChildren<ui::Image>(true)) mark->SetEnabled(player.readyToBegin);
  // Appended, so the first player shown stays at the front, where the start button looks for the
  // host's player.
  Clients.push_back(::dw::Clients{Ref<LobbyPlayer>(&player), Ref<GameObject>(&panel)});
}

void MultiplayerLobbyMenu::OnClickHost() {
  InkboltLobbyManager* lobby = lobbyManager.Get();
  if (!lobby) return;
  // On failure the screen stays as it is and only the status line changes.
  if (!lobby->StartHost()) {
    ShowStatus(cannotHostText.ToString());
    return;
  }
  GoToSettingScreen();
}

void MultiplayerLobbyMenu::OnClickJoin() {
  GoToStartScreen();
  InkboltLobbyManager* lobby = lobbyManager.Get();
  if (!lobby) return;
  // The typed address has to reach the manager before StartClient is called.
  if (const ui::InputField* field = ipInput.Get()) lobby->networkAddress = field->text();
  if (!lobby->StartClient()) {
    ShowFailure(lobby->session().leftReason(), lobby->lastError());
    return;
  }
  // An empty line clears the message of an earlier failed attempt.
  ShowStatus({});
}

// Screens are matched by pointer, so one call shows the wanted screen and hides the others; a null
// screen hides them all. The sound plays on every switch, including one caused by a command-line
// request.
void MultiplayerLobbyMenu::ShowOnly(GameObject* screen) {
  for (const Ref<GameObject>* s : {&startScreen, &settingScreen, &adminScreen}) Show(*s, s->Get() == screen);
  if (screen) FocusFirstControl(*screen);
  PlayMenuSound(selectSound, transform().position());
}

void MultiplayerLobbyMenu::GoToSettingScreen() { ShowOnly(settingScreen.Get()); }

void MultiplayerLobbyMenu::GoToStartScreen() {
  ShowOnly(startScreen.Get());
  Show(TapToStart, true);
}

void MultiplayerLobbyMenu::GoToAdminScreen() { ShowOnly(adminScreen.Get()); }

// Changes only the prompt's look: the picture is swapped and the scale drops from 2 to 1.1.
// ControlActive is not touched here.
void MultiplayerLobbyMenu::PlayerIsReady() {
  GameObject* prompt = TapToStart.Get();
  if (!prompt) return;
  if (auto* image = prompt->GetComponent<ui::Image>()) image->sprite = Ready.Get();
  prompt->transform().SetLocalScale({kReadyPromptScale, kReadyPromptScale, 1.0f});
}

// The first press of either button clears AdminStartOneTime, so later presses return at once: with
// a counter of 7, a double press on the counting button stores 8, not 9. Start sets the flag
// again.
void MultiplayerLobbyMenu::OnAdminReadyToStartButtonPress(bool counter) {
  if (!AdminStartOneTime) return;
  AdminStartOneTime = false;
  if (counter) {
    ++gameCounter_;
    // Without a preferences service the new count lives only in this menu.
    if (Preferences* preferences = Services::Find<Preferences>()) {
      preferences->SetInt(kGameCounterKey, gameCounter_);
      preferences->Save();
    }
  }
  if (Clients.empty()) return;
  // The game is started through the host's own ready message, sent for the first participant
  // shown.
  if (LobbyPlayer* host = Clients.front().lobbyPlayer.Get()) host->SendReadyToBeginMessage();
}

void MultiplayerLobbyMenu::ResetCounter() {
  gameCounter_ = 0;
  if (Preferences* preferences = Services::Find<Preferences>()) {
    preferences->SetInt(kGameCounterKey, 0);
    preferences->Save();
  }
  ShowCounter(gameCounter_);
}

void MultiplayerLobbyMenu::ShowCounter(int counter) {
  if (ui::Text* text = gameCounterText.Get()) text->text = "Game Counter : " + std::to_string(counter);
}

void MultiplayerLobbyMenu::ShowFailure(lan::LeftReason reason, const std::string& detail) {
  // Stays null for a reason without words. Both that case and an empty translation leave the line
  // empty, and detail is shown in its place. NoAnswer and HostGone share one text.
  const TranslatedText* words = nullptr;
  switch (reason) {
    case lan::LeftReason::NoAnswer:
    case lan::LeftReason::HostGone: words = &noHostText; break;
    case lan::LeftReason::LobbyFull: words = &lobbyFullText; break;
    case lan::LeftReason::GameInProgress: words = &raceUnderWayText; break;
    case lan::LeftReason::OtherVersion: words = &otherVersionText; break;
    case lan::LeftReason::NotAnAddress: words = &notAnAddressText; break;
    case lan::LeftReason::None: break;
  }
  const std::string line = words ? words->ToString() : std::string();
  ShowStatus(line.empty() ? detail : line);
}

void MultiplayerLobbyMenu::ShowStatus(const std::string& line) {
  if (ui::Text* text = statusText.Get()) text->text = line;
}

}  // namespace dw
