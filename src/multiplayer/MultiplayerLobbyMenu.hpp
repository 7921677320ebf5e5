#pragma once
#include <string>
#include <vector>

#include "core/AssetNames.hpp"
#include "core/TranslatedText.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/net/LanSession.hpp"
#include "platform/net/LobbyPlayer.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

class InkboltLobbyManager;

/// One participant shown on the host's screen: its lobby player and its panel.
struct Clients {
  Ref<LobbyPlayer> lobbyPlayer;
  Ref<GameObject> clientUI;
};

/// The race's lobby screen. A joining device types the host's address and joins, then says it is ready with the
/// main action; the host sees a panel per device (with its ready mark) and starts the race with its start
/// buttons, counting the games it starts ("GameCounter"); the administration screen resets the counter.
/// "-SERVER" and "-CLIENT" on the kiosk's command line host or join as the lobby opens.
class MultiplayerLobbyMenu : public Behaviour {
 public:
  DASHWELL_COMPONENT(MultiplayerLobbyMenu)
  DASHWELL_FIELD_REFS

  /// How the lobby was asked to start from the command line, for when it opens.
  enum class StartRequest { None, Host, Join };
  static StartRequest requestedStart;

  /// The joining device's screen, the host's and the administration screen.
  Ref<GameObject> startScreen;
  Ref<GameObject> settingScreen;
  Ref<GameObject> adminScreen;
  /// The host's address, to join.
  Ref<ui::InputField> ipInput;
  /// "Game Counter : " and the counter.
  Ref<ui::Text> gameCounterText;
  /// The ready prompt's pictures: before and once this device is ready.
  SpriteRef PressReady;
  SpriteRef Ready;
  /// The ready prompt (an image).
  Ref<GameObject> TapToStart;
  /// Found as the lobby scene starts: the one of the object named "LobbyManager".
  Ref<InkboltLobbyManager> lobbyManager;
  AudioClipRef selectSound;
  /// One panel per possible participant; the first image in a panel's tree is its ready mark.
  std::vector<Ref<GameObject>> ClientsUI;
  /// The participants shown, in order of arrival.
  std::vector<::dw::Clients> Clients;
  /// The host's start button (the game counts) and its second start button (it does not).
  Ref<GameObject> ButtonReady;
  Ref<GameObject> ButtonReadyTest;
  /// This device may still say it is ready.
  bool ControlActive = true;
  /// The host has not started a game in this lobby visit yet.
  bool AdminStartOneTime = true;
  /// The address, join and host controls, shown while this device is in no race.
  Ref<GameObject> connectPanel;
  /// The ready prompt's words, shown while this device may still say it is ready.
  Ref<GameObject> readyPromptText;
  /// Says what the lobby is doing, or why joining failed.
  Ref<ui::Text> statusText;
  /// Why this device is not in the race: no host answered, the lobby is full, a race is under way, the host runs
  /// another version, what was typed is no address, the race's port is taken here.
  TranslatedText noHostText;
  TranslatedText lobbyFullText;
  TranslatedText raceUnderWayText;
  TranslatedText otherVersionText;
  TranslatedText notAnAddressText;
  TranslatedText cannotHostText;

  template <class V>
  void Fields(V& v) {
    v("startScreen", startScreen);
    v("settingScreen", settingScreen);
    v("adminScreen", adminScreen);
    v("ipInput", ipInput);
    v("gameCounterText", gameCounterText);
    v("PressReady", PressReady);
    v("Ready", Ready);
    v("TapToStart", TapToStart);
    v("selectSound", selectSound);
    v("ClientsUI", ClientsUI);
    v("ButtonReady", ButtonReady);
    v("ButtonReadyTest", ButtonReadyTest);
    v("connectPanel", connectPanel);
    v("readyPromptText", readyPromptText);
    v("statusText", statusText);
    v("noHostText", noHostText);
    v("lobbyFullText", lobbyFullText);
    v("raceUnderWayText", raceUnderWayText);
    v("otherVersionText", otherVersionText);
    v("notAnAddressText", notAnAddressText);
    v("cannotHostText", cannotHostText);
  }

  void Start() override;
  void Update() override;

  void OnClickHost();
  void OnClickJoin();
  void GoToSettingScreen();
  void GoToStartScreen();
  void GoToAdminScreen();
  /// Shows a panel for `player` unless it has one.
  void AddClientToClientList(LobbyPlayer* player);
  /// This device said it is ready: the prompt says so.
  void PlayerIsReady();
  /// The host's start buttons: the first press of a lobby visit starts the game (and counts it when `counter`).
  void OnAdminReadyToStartButtonPress(bool counter);
  void ResetCounter();
  /// A line for the player on the start screen (why joining failed).
  void ShowStatus(const std::string& line);
  /// Why the device is out of the race, in the player's language (`detail` when the reason has no words).
  void ShowFailure(lan::LeftReason reason, const std::string& detail);

 protected:
  void DeclareMessages() override;

 private:
  [[nodiscard]] GameObject* FirstHiddenPanel() const;
  void ShowPanel(GameObject& panel, LobbyPlayer& player);
  void ShowCounter(int counter);
  void ShowOnly(GameObject* screen);
  int gameCounter_ = 0;
  int panelsShown_ = 0;
};

}  // namespace dw
