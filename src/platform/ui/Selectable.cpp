/*
 * Keeps a control's visible state and its place in keyboard and controller navigation. Pointer
 * handlers only set flags; currentSelectionState combines them with the canvas groups, the event
 * system and the clock, and RefreshState passes a changed result to DoStateTransition. Enabled
 * controls share one registry, which FindSelectable searches for the best neighbour when OnMove
 * asks for one. Positions used in that search come from the last layout pass, so they are only as
 * fresh as that pass.
 */
#include "platform/ui/Selectable.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiLayout.hpp"
#include "platform/ui/UiSkin.hpp"

namespace dw::ui {
namespace {

// Holds plain pointers, so a control has to leave the list before its memory goes: OnDisable
// removes it, and the destructor does so if it is still registered.
std::vector<Selectable*>& Registry() {
  static std::vector<Selectable*> all;
  return all;
}

double Now() { return Services::Find<Engine>() ? Engine::Get().clock().realTime : 0.0; }

}  // namespace

// Leaves out the pointer flags, the shown state and registered_. A copy that took over registered_
// = true would be skipped by OnEnable and never enter the registry.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      navigation(other.navigation),
      transition(other.transition),
      colors(other.colors),
      spriteState(other.spriteState),
      targetGraphic(other.targetGraphic),
      interactable(other.interactable),
      focusFrame(other.focusFrame),
      focusBorder(other.focusBorder),
      focusMargin(other.focusMargin) {}

Selectable::~Selectable() {
  if (registered_) {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
  }
}

const std::vector<Selectable*>& Selectable::AllSelectables() { return Registry(); }

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  if (!owner()) return true;
  // Starts at the control's own object and goes up to the root. A disabled group has no say, and a
  // group that ignores its parents ends the walk only after its own flag has been checked.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    const auto* group = t->gameObject().GetComponent<CanvasGroup>();
    if (!group || !group->enabled()) continue;
    if (!group->interactable) return false;
    if (group->ignoreParentGroups) break;
  }
  return true;
}

bool Selectable::IsSelected() const {
  const EventSystem* system = EventSystem::current();
  return system && owner() && system->selected() == &gameObject();
}

// The order of the tests is the priority. Holding the button and sliding off the control drops the
// pressed look, and sliding back restores it. A selected control counts as Selected only while the
// event system is navigating, so one chosen with the mouse shows as highlighted or normal.
SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if ((pointerDown_ && pointerInside_) || Now() < pressedUntil_) return SelectionState::Pressed;
  const EventSystem* system = EventSystem::current();
  if (IsSelected() && system && system->navigating()) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  EventSystem* system = EventSystem::current();
  if (!system || !owner() || system->alreadySelecting()) return;
  system->SetSelected(&gameObject());
}

void Selectable::OnEnable() {
  if (!registered_) {
    Registry().push_back(this);
    registered_ = true;
  }
  RefreshState(true);
}

void Selectable::OnDisable() {
  if (registered_) {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    registered_ = false;
  }
  // The matching exit or release may not reach a disabled control, so a flag left set could show a
  // stale state when it is enabled again.
  pointerInside_ = pointerDown_ = false;
  pressedUntil_ = 0.0;
  DoStateTransition(SelectionState::Normal, true);
  hasShownState_ = false;
}

// Polled each frame because the state can change without a call to this control, as when a group
// above it is switched off or pressedUntil_ passes.
void Selectable::Update() { RefreshState(false); }

void Selectable::RefreshState(bool instant) {
  const SelectionState state = currentSelectionState();
  // Without this test the fade would start again every frame. It also means that edited colours
  // show only at the next change of state or instant refresh.
  if (hasShownState_ && state == shownState_ && !instant) return;
  shownState_ = state;
  hasShownState_ = true;
  DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  if (transition == Transition::ColorTint) {
    Color tint = colors.normalColor;
    switch (state) {
      case SelectionState::Normal: tint = colors.normalColor; break;
      case SelectionState::Highlighted: tint = colors.highlightedColor; break;
      case SelectionState::Pressed: tint = colors.pressedColor; break;
      case SelectionState::Selected: tint = colors.selectedColor; break;
      case SelectionState::Disabled: tint = colors.disabledColor; break;
    }
    // Alpha is multiplied too: with a multiplier of 2, the default disabled tint of 0.78 and alpha
    // 0.5 becomes 1.56 and alpha 1.
    tint = {tint.r * colors.colorMultiplier, tint.g * colors.colorMultiplier, tint.b * colors.colorMultiplier,
            tint.a * colors.colorMultiplier};
    graphic->CrossFadeColor(tint, instant ? 0.0f : colors.fadeDuration, true, true);
  } else if (transition == Transition::SpriteSwap) {
    if (auto* image = dynamic_cast<Image*>(graphic)) {
      switch (state) {
        case SelectionState::Normal: image->overrideSprite.reset(); break;
        case SelectionState::Highlighted: image->overrideSprite = spriteState.highlightedSprite; break;
        case SelectionState::Pressed: image->overrideSprite = spriteState.pressedSprite; break;
        case SelectionState::Selected: image->overrideSprite = spriteState.selectedSprite; break;
        case SelectionState::Disabled: image->overrideSprite = spriteState.disabledSprite; break;
      }
    }
  }
}

void Selectable::FlashPressed() {
  // Lasts at least 0.1 seconds, or as long as a longer fade, so the tint can arrive. No timer ends
  // it; a later Update finds the time passed.
  pressedUntil_ = Now() + std::max(0.1, static_cast<double>(colors.fadeDuration));
  RefreshState(false);
}

void Selectable::OnPointerEnter(PointerInfo&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerInfo&) { pointerInside_ = false; }

void Selectable::OnPointerDown(PointerInfo& data) {
  if (data.button != PointerButton::Left) return;
  if (IsInteractable() && navigation.mode != NavigationMode::None) Select();
  pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerInfo& data) {
  if (data.button == PointerButton::Left) pointerDown_ = false;
}

void Selectable::OnSelect(EventInfo&) {}
void Selectable::OnDeselect(EventInfo&) {}

void Selectable::Navigate(Selectable* next) {
  if (next && next->IsActive()) next->Select();
}

void Selectable::OnMove(MoveInfo& data) {
  switch (data.direction) {
    case MoveDirection::Left: Navigate(FindSelectableOnLeft()); break;
    case MoveDirection::Right: Navigate(FindSelectableOnRight()); break;
    case MoveDirection::Up: Navigate(FindSelectableOnUp()); break;
    case MoveDirection::Down: Navigate(FindSelectableOnDown()); break;
    case MoveDirection::None: break;
  }
}

// Explicit mode returns the named neighbour even when it is empty and does not fall back to a
// search. The vertical mode gives nothing sideways, just as the horizontal mode gives nothing up
// or down.
Selectable* Selectable::FindSelectableOnLeft() {
  if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnLeft.Get();
  if (navigation.mode == NavigationMode::Horizontal || navigation.mode == NavigationMode::Automatic)
    return FindSelectable({-1, 0});
  return nullptr;
}
Selectable* Selectable::FindSelectableOnRight() {
  if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnRight.Get();
  if (navigation.mode == NavigationMode::Horizontal || navigation.mode == NavigationMode::Automatic)
    return FindSelectable({1, 0});
  return nullptr;
}
Selectable* Selectable::FindSelectableOnUp() {
  if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnUp.Get();
  if (navigation.mode == NavigationMode::Vertical || navigation.mode == NavigationMode::Automatic)
    return FindSelectable({0, 1});
  return nullptr;
}
Selectable* Selectable::FindSelectableOnDown() {
  if (navigation.mode == NavigationMode::Explicit) return navigation.selectOnDown.Get();
  if (navigation.mode == NavigationMode::Vertical || navigation.mode == NavigationMode::Automatic)
    return FindSelectable({0, -1});
  return nullptr;
}

Vector2 Selectable::ScreenCenter() const {
  const auto* rt = owner() ? GetComponent<RectTransform>() : nullptr;
  if (!rt) return owner() ? transform().position().xy() : Vector2{};
  return rt->worldMatrix().Apply(rt->layoutRect().center());
}

bool Selectable::IsReachable() const {
  const Graphic* hit = UiLayout::Raycast(ScreenCenter());
  // Hitting nothing means nothing covers the control. A hit on one of its children, such as a
  // label, also counts as reaching it.
  if (!hit) return true;
  const GameObject& hitObject = hit->gameObject();
  return &hitObject == &gameObject() || hitObject.transform().IsChildOf(transform());
}

Selectable* Selectable::FindSelectable(Vector2 direction) {
  const Vector2 dir = direction.Normalized();
  const auto* rt = GetComponent<RectTransform>();
  // Start from the point of this control's edge that faces the direction.
  Vector2 from = ScreenCenter();
  if (rt) {
    const Rect r = rt->layoutRect();
    // Dividing by the larger component stretches the direction to the rectangle's border: (1, 0)
    // gives the middle of the right side, and an even diagonal gives the corner.
    const float k = std::max(std::fabs(dir.x), std::fabs(dir.y));
    const Vector2 local = r.center() + Vector2{r.width * 0.5f * dir.x / k, r.height * 0.5f * dir.y / k};
    from = rt->worldMatrix().Apply(local);
  }
  Selectable* best = nullptr;
  float bestScore = -std::numeric_limits<float>::infinity();
  for (Selectable* candidate : Registry()) {
    if (candidate == this || !candidate->IsInteractable() || candidate->navigation.mode == NavigationMode::None)
      continue;
    const Vector2 v = candidate->ScreenCenter() - from;
    const float dot = Vector2::Dot(dir, v);
    if (dot <= 0.0f) continue;
    // Near and straight ahead wins: the projection over the squared distance.
    const float score = dot / std::max(1e-4f, v.SqrMagnitude());
    // A centre 100 straight ahead scores 100 / 10000 = 0.01; one 200 ahead, or 100 ahead and 100
    // aside, scores 0.005. On a tie the earlier registered control stays. Reachability comes last
    // so that only a candidate that would win costs a raycast.
    if (score > bestScore && candidate->IsReachable()) {
      bestScore = score;
      best = candidate;
    }
  }
  return best;
}

bool Selectable::WantsOverlay() const {
  return focusFrame && enabledInTree() && currentSelectionState() == SelectionState::Selected;
}

void Selectable::DrawOverChildren(UiDrawContext& context, const UiDrawItem& item) {
  if (!focusFrame || !item.rect || !WantsOverlay()) return;
  const Rect r = item.rect->layoutRect();
  const Rect around{r.x - focusMargin, r.y - focusMargin, r.width + 2.0f * focusMargin, r.height + 2.0f * focusMargin};
  // A slow pulse, so the eye finds the focus on a busy screen.
  const float pulse = 0.8f + 0.2f * std::sin(static_cast<float>(Now()) * 5.0f);
  // The pulse runs between 0.6 and 1 about every 1.26 seconds, and item.alpha scales it so the
  // frame fades along with the control.
  DrawSlicedSprite(context, *focusFrame, focusBorder, 1.0f, false, item.rect->worldMatrix(), around,
                   {1.0f, 1.0f, 1.0f, pulse * item.alpha}, focusRaster_);
}

void Selectable::AfterRead() {
  // Borders that were read from the file are kept. They stay empty when the picture has no
  // resource name or the skin has no borders for it.
  if (!focusFrame || !focusBorder.empty()) return;
  if (std::optional<std::string> name = SpriteResourceName(*focusFrame))
    if (std::optional<SpriteBorder> skinBorder = UiSkin::BorderOf(*name)) focusBorder = *skinBorder;
}

// Covers the Ref fields only; the sprites are held by shared pointers and are not visited.
void Selectable::VisitRefs(RefVisitor& visitor) {
  visitor(targetGraphic);
  visitor(navigation.selectOnUp);
  visitor(navigation.selectOnDown);
  visitor(navigation.selectOnLeft);
  visitor(navigation.selectOnRight);
}

}  // namespace dw::ui
