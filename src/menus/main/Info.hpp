#pragma once
#include <string>
#include <vector>

#include "core/LayoutKeyboardChooser.hpp"
#include "multiplayer/MultiplayerLobbyMenu.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/engine/Ref.hpp"
#include "platform/services/AvailableLanguage.hpp"
#include "platform/ui/Text.hpp"

namespace dw {

/// The kiosk's start-up on its menu: a window rather than the full screen, the engine log only for debugging,
/// the stand's language, and the command line: "-A", "-S", "-D" and "-F" choose keyboard layout 1 to 4 (the
/// main action on that key), "-SERVER" and "-CLIENT" open the race's lobby as host or to join one. Every argument is
/// recorded in `cmdInfo`, which a debug build shows on screen.
class Info : public Behaviour {
 public:
  DASHWELL_COMPONENT(Info)
  DASHWELL_FIELD_REFS

  /// The arguments seen, each followed by "\n ".
  static std::string cmdInfo;
  /// The program's arguments, as the app hands them over before the first scene.
  static std::vector<std::string> commandLine;
  /// The lobby was opened from the command line already (it is, once per program).
  static bool lobbyStarted;
  static constexpr const char* kLobbyScene = "Lobby";

  Ref<LayoutKeyboardChooser> keyboardChooser;
  /// The lobby menu, when it is in this scene; otherwise "-SERVER" and "-CLIENT" open the lobby scene.
  Ref<MultiplayerLobbyMenu> multiplayerLobbyMenu;
  /// Logging on, and the arguments shown in a corner.
  bool debug = false;
  /// The language of the stand, set whenever the menu opens.
  AvailableLanguage language = AvailableLanguage::German;
  /// Shows `cmdInfo` while `debug` is set.
  Ref<ui::Text> debugText;

  template <class V>
  void Fields(V& v) {
    v("keyboardChooser", keyboardChooser);
    v("multiplayerLobbyMenu", multiplayerLobbyMenu);
    v("debug", debug);
    v("language", language);
    v("debugText", debugText);
  }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StartLobby(MultiplayerLobbyMenu::StartRequest request);
};

}  // namespace dw
