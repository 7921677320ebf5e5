#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/DWGameManager.hpp"
#include "platform/assets/DataTestSupport.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/framework/RunnerEvents.hpp"
#include "platform/input/Keys.hpp"
#include "platform/storage/SaveStore.hpp"
#include "presentation/PresentationComponents.hpp"
#include "progress/PlayerData.hpp"
#include "support/TestInput.hpp"
#include "support/TestWorld.hpp"
#include "widgets/PopUp.hpp"

namespace dw::test {

/// A run in progress with the game's game manager, a fresh player save and the input module, where pop-ups
/// can be opened and closed.
struct PopUpWorld {
  PopUpWorld() {
    RegisterPresentationComponents();
    PlayerData::LoadSaveData();
    game = &world.scene().CreateObject("GameManager").AddComponent<DWGameManager>();
    game->SetStatus(GameStatus::GameInProgress);
    gui = &world.scene().CreateObject("PlayModeGUI");
    events = Engine::Get().events().Listen<GameEvent>([this](const GameEvent& e) { raised.emplace_back(e.EventName); });
  }
  ~PopUpWorld() { world.scene().DestroyAll(); }

  /// A pop-up as a shown copy is made: "<template>(Clone)" with a text child and a back-button child.
  PopUp& Open(const std::string& templateName, const std::string& message, bool occursOneTime = false) {
    GameObject& box = world.scene().CreateDormantObject(templateName + "(Clone)", &gui->transform());
    GameObject& label = world.scene().CreateDormantObject("Text", &box.transform());
    GameObject& back = world.scene().CreateDormantObject("BackButton", &box.transform());
    ui::Text& text = label.AddComponent<ui::Text>();
    text.text = message;
    PopUp& popUp = box.AddComponent<PopUp>();
    popUp.text = Ref<ui::Text>(text);
    popUp.backButton = Ref<ui::Button>(back.AddComponent<ui::Button>());
    popUp.OccureOneTime = occursOneTime;
    world.scene().Wake(box);
    world.Step();  // Start
    return popUp;
  }

  /// Escape goes down for one frame, then up.
  void TapEscape() {
    input.module().KeyEvent(keys::kEscape, true);
    world.Step();
    input.module().KeyEvent(keys::kEscape, false);
    world.Step();
  }

  TempFolder folder;
  SaveStore store{folder / "save.sqlite3"};
  TestWorld world;
  TestInput input{world};
  DWGameManager* game = nullptr;
  GameObject* gui = nullptr;
  std::vector<std::string> raised;
  Subscription events;
};

}  // namespace dw::test
