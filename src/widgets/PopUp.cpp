/*
 * Runs a message box from its first frame to its removal, with a shared list of open boxes
 * deciding which one answers the keys. OnEnable appends a box, OnDisable and OnDestroy take it
 * out, and Update acts only for the last entry. Start stops time and takes the selection; the
 * buttons and Escape all end in Close, which undoes both and destroys the object.
 */
#include "PopUp.hpp"

#include <algorithm>
#include <vector>

#include "core/DWGameManager.hpp"
#include "localization/BracketColorTag.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/Keys.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Selectable.hpp"
#include "progress/PlayerData.hpp"
#include "widgets/MenuFocus.hpp"

namespace dw {
namespace {

/// The open pop-ups, oldest first: the last one is in front.
std::vector<Ref<PopUp>>& OpenPopUps() {
  static std::vector<Ref<PopUp>> open;
  // Each access first drops entries whose pop-up no longer exists, so a dead one cannot count as
  // open or in front.
  open.erase(std::remove_if(open.begin(), open.end(), [](const Ref<PopUp>& p) { return !p.Get(); }), open.end());
  return open;
}

void Forget(const PopUp& popUp) {
  std::vector<Ref<PopUp>>& open = OpenPopUps();
  open.erase(std::remove_if(open.begin(), open.end(), [&](const Ref<PopUp>& p) { return p.Get() == &popUp; }),
             open.end());
}

}  // namespace

// A new setting must be added to this list, or copies start with its default.
PopUp::PopUp(const PopUp& other)
    : Behaviour(other), backButton(other.backButton), text(other.text), OccureOneTime(other.OccureOneTime) {}

std::string PopUp::ReplaceBracketByColorTag(std::string_view source) { return dw::ReplaceBracketByColorTag(source); }

std::string PopUp::TemplateName() const {
  const std::string& own = gameObject().name;
  // "Hint(Clone)" has 11 characters, so the first 4 remain. The cut goes by length alone and
  // counts on the pop-up being a copy.
  return own.size() >= kCopySuffixLength ? own.substr(0, own.size() - kCopySuffixLength) : own;
}

bool PopUp::IsAnyOpen() { return !OpenPopUps().empty(); }

void PopUp::DeclareMessages() {
  DefineMessage("OnBackButtonPress", &PopUp::OnBackButtonPress);
  DefineMessage("OnValidateButtonPress", &PopUp::OnValidateButtonPress);
}

void PopUp::OnEnable() {
  // Removing first avoids a duplicate and moves a re-enabled pop-up to the front.
  Forget(*this);
  OpenPopUps().emplace_back(this);
}

void PopUp::OnDisable() { Forget(*this); }

void PopUp::Start() {
  if (Time::TimeScale() > 0.0f) {
    if (DWGameManager* game = DWGameManager::Instance()) {
      game->PauseWithOutEvent();
      stoppedTime_ = true;
    } else {
      Log::Warning("pop-up '", gameObject().name, "': the scene's game manager is not the game's; time keeps running");
    }
  }
  if (ui::Button* button = backButton.Get())
    backListener_ = button->onClick.AddListener([this] { OnBackButtonPress(); });
  if (ui::Text* shown = text.Get()) shown->text = ReplaceBracketByColorTag(shown->text);
  FocusMainButton();
}

void PopUp::FocusMainButton() {
  ui::EventSystem* events = ui::EventSystem::current();
  if (!events || events->alreadySelecting()) return;
  ui::Selectable* chosen = nullptr;
  for (ui::Selectable* control : gameObject().GetComponentsInChildren<ui::Selectable>()) {
    if (!control->IsInteractable() || control->navigation.mode == ui::NavigationMode::None) continue;
    // The first usable control is only a fallback, so a pop-up with nothing but a back button
    // still gets focus.
    if (!chosen) chosen = control;
    if (control != backButton.Get()) {
      chosen = control;
      break;
    }
  }
  if (!chosen) return;
  selectionBefore_ = events->selected();
  events->SetSelected(&chosen->gameObject());
}

void PopUp::GiveBackSelection() {
  ui::EventSystem* events = ui::EventSystem::current();
  GameObject* before = selectionBefore_.Get();
  if (!events || events->alreadySelecting() || !before || !before->activeInTree()) return;
  GameObject* now = events->selected();
  // A selection that has moved outside the pop-up, for instance through the callback, is kept.
  if (!now || now->transform().IsChildOf(transform())) events->SetSelected(before);
}

void PopUp::Update() {
  if (closing_) return;
  const std::vector<Ref<PopUp>>& open = OpenPopUps();
  if (open.empty() || open.back().Get() != this) return;
  if (Input::GetKeyDown(keys::kEscape)) {
    OnBackButtonPress();
    return;
  }
  PressSelectionWithinOnMainAction(gameObject());
}

void PopUp::OnBackButtonPress() { Close(false); }

void PopUp::OnValidateButtonPress() { Close(true); }

void PopUp::Close(bool validated) {
  // A second press before the pop-up is gone (two clicks in one frame) must not resume or record twice.
  if (closing_) return;
  closing_ = true;
  if (OccureOneTime) PlayerData::PopUpHasOccur(TemplateName());
  // Time is released before the callback runs, so a pause made by the callback is not undone here.
  if (stoppedTime_) {
    stoppedTime_ = false;
    if (DWGameManager* game = DWGameManager::Instance()) game->UnPauseWithOutEvent();
  }
  if (validated && callBack) callBack();
  GiveBackSelection();
  Destroy(gameObject());
}

void PopUp::OnDestroy() {
  Forget(*this);
  // The listener captures this pop-up, so it must not stay on the button after it. Zero means none
  // was added.
  if (ui::Button* button = backButton.Get(); button && backListener_) button->onClick.RemoveListener(backListener_);
}

}  // namespace dw
