/*
 * Runs a drop-down from its stored choice to its open list and back. Show copies the list
 * template, fills the copy with one toggle per option, sizes it, and puts a clear full-screen
 * button just under it. Picking an item goes through OnSelectItem, which sets the value and then
 * calls Hide; the blocker, cancel and disabling call Hide directly. `list_` marks the list as
 * open, and value changes go through Set, which keeps the caption in step.
 */
#include "platform/ui/Dropdown.hpp"

#include <algorithm>

#include "platform/engine/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

namespace dw::ui {
namespace {

/// Mirrors a rectangle's placement top to bottom (a list that would leave the screen opens the other way).
void FlipVertically(RectTransform& rt) {
  // All four values are read before the first setter runs. The anchors trade places because 1 - y
  // turns the upper one into the lower: a list with pivot y 1, both anchors at 0 and position -2
  // ends with pivot 0, anchors at 1 and position 2.
  const Vector2 pivot = rt.pivot(), lo = rt.anchorMin(), hi = rt.anchorMax(), at = rt.anchoredPosition();
  rt.SetPivot({pivot.x, 1.0f - pivot.y});
  rt.SetAnchors({lo.x, 1.0f - hi.y}, {hi.x, 1.0f - lo.y});
  rt.SetAnchoredPosition({at.x, -at.y});
}

/// Each item reaches the next and the previous one, and nothing behind the list.
void ChainItems(const std::vector<Toggle*>& items) {
  // The ends get nullptr rather than wrapping round, so up on the first item and down on the last
  // lead nowhere.
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->navigation.mode = NavigationMode::Explicit;
    items[i]->navigation.selectOnUp = i > 0 ? items[i - 1] : nullptr;
    items[i]->navigation.selectOnDown = i + 1 < items.size() ? items[i + 1] : nullptr;
  }
}

/// Sizes the list's content to its items; a short list shrinks to them, and a list that would leave the screen
/// at the bottom opens upwards.
void FitList(RectTransform* listRect, RectTransform* contentRect, float itemHeight, std::size_t itemCount) {
  if (!contentRect || !listRect) return;
  // What the content holds beyond its one template item, such as padding: a content 28 high with
  // an item of 20 has 8 to spare, so five items make it 108.
  const float spare = contentRect->rect().height - itemHeight;
  const float before = contentRect->rect().height;
  contentRect->SetSizeAlong(Axis::Vertical, itemHeight * static_cast<float>(itemCount) + spare);
  const float extra = before - contentRect->rect().height;
  if (extra > 0.0f) listRect->SetSizeDelta({listRect->sizeDelta().x, listRect->sizeDelta().y - extra});
  Vector3 corners[4];
  listRect->WorldCorners(corners);
  // World positions are screen pixels counted from the bottom, so a corner below 0 is off the
  // screen.
  if (corners[0].y < 0.0f) FlipVertically(*listRect);
}

}  // namespace

// The open list and its blocker are not copied: they belong to the original, and the copy starts
// closed.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      listTemplate(other.listTemplate),
      captionText(other.captionText),
      captionImage(other.captionImage),
      options(other.options),
      listSortingOrder(other.listSortingOrder),
      onValueChanged(other.onValueChanged),
      value_(other.value_) {}

void Dropdown::Start() {
  if (RectTransform* t = listTemplate.Get()) t->gameObject().SetActive(false);
  ShowChosenOption();
}

void Dropdown::AfterRead() {
  Selectable::AfterRead();
  // With three options a stored 5 becomes 2; with none the value is 0. Listeners are not told.
  value_ = options.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueQuietly(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
  const int clamped = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (clamped == value_) {
    // The caption is refreshed even when the index stays the same, since the options themselves
    // may have been edited; listeners are not called.
    ShowChosenOption();
    return;
  }
  // Stored before the listeners run, so one that asks for value() sees the new choice.
  value_ = clamped;
  ShowChosenOption();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t, nullptr});
  ShowChosenOption();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Goes back to 0 without telling `onValueChanged`.
  value_ = 0;
  ShowChosenOption();
}

void Dropdown::ShowChosenOption() {
  const OptionData* shown =
      value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<std::size_t>(value_)] : nullptr;
  if (Text* caption = captionText.Get()) caption->text = shown ? shown->text : std::string();
  if (Image* picture = captionImage.Get()) {
    picture->sprite = shown ? shown->image : nullptr;
    // With no sprite to show, the picture is switched off rather than left on empty.
    picture->SetEnabled(picture->sprite != nullptr);
  }
}

void Dropdown::Show() {
  if (!IsActive() || !IsInteractable() || list_) return;
  RectTransform* source = listTemplate.Get();
  Canvas* canvas = Canvas::Find(gameObject());
  if (!source || !canvas) {
    Log::Warning("ui: the drop-down '", gameObject().name, "' has no list template or no canvas; it cannot open");
    return;
  }
  Scene& scene = *gameObject().scene();
  GameObject& list = MakeList(scene, *source);
  // The first toggle in the copy serves as the pattern for the items; it lives inside the copy, so
  // it goes when the list is destroyed.
  Toggle* itemToggle = list.GetComponentInChildren<Toggle>(true);
  auto* itemRect = itemToggle ? itemToggle->GetComponent<RectTransform>() : nullptr;
  if (!itemRect || !itemToggle->transform().parent()) {
    Log::Warning("ui: the list template of drop-down '", gameObject().name, "' has no item (a toggle with a text)");
    scene.Destroy(list);
    return;
  }
  GameObject& itemTemplate = itemToggle->gameObject();
  auto* contentRect = itemTemplate.transform().parent()->gameObject().GetComponent<RectTransform>();
  const float itemHeight = itemRect->rect().height;
  const std::vector<Toggle*> items = AddItems(scene, itemTemplate, *itemRect);
  // Hidden once the items have been made from it, or it would show as an extra row.
  itemTemplate.SetActive(false);
  ChainItems(items);
  FitList(list.GetComponent<RectTransform>(), contentRect, itemHeight, items.size());
  // Placed under the topmost canvas, so it covers the whole screen even when the drop-down sits in
  // a nested one.
  GameObject& blocker = AddBlocker(scene, canvas->rootCanvas());
  // Set only after the steps that can fail, so a failed opening leaves the drop-down closed and
  // able to try again.
  list_ = &list;
  blocker_ = &blocker;
  // Selection starts on the chosen item, so navigation continues from there. With no options,
  // value 0 is not below the item count and nothing is selected.
  if (EventSystem* system = EventSystem::current(); system && value_ >= 0 && value_ < static_cast<int>(items.size()))
    if (!system->alreadySelecting()) system->SetSelected(&items[static_cast<std::size_t>(value_)]->gameObject());
}

GameObject& Dropdown::MakeList(Scene& scene, RectTransform& source) const {
  GameObject& list = scene.Instantiate(source.gameObject(), source.transform().parent());
  list.name = "Dropdown List";
  list.SetActive(true);
  Canvas* listCanvas = list.GetComponent<Canvas>();
  if (!listCanvas) listCanvas = &list.AddComponent<Canvas>();
  // Without this the nested canvas would draw in its parent's flow and `sortingOrder` would not
  // lift it above the rest.
  listCanvas->overrideSorting = true;
  listCanvas->sortingOrder = listSortingOrder;
  return list;
}

std::vector<Toggle*> Dropdown::AddItems(Scene& scene, GameObject& itemTemplate, const RectTransform& itemRect) {
  Transform& content = *itemTemplate.transform().parent();
  const float itemHeight = itemRect.rect().height;
  const Vector2 first = itemRect.anchoredPosition();
  std::vector<Toggle*> items;
  for (std::size_t i = 0; i < options.size(); ++i) {
    GameObject& item = scene.Instantiate(itemTemplate, &content);
    item.name = "Item " + std::to_string(i) + ": " + options[i].text;
    item.SetActive(true);
    if (Text* label = item.GetComponentInChildren<Text>(true)) label->text = options[i].text;
    auto* toggle = item.GetComponent<Toggle>();
    toggle->SetGroup(nullptr);
    // Set quietly, so marking the current choice does not count as picking it.
    toggle->SetIsOnQuietly(static_cast<int>(i) == value_);
    // Whatever listeners came with the template are dropped, both those added in code and the
    // saved ones, leaving just the one added below.
    toggle->onValueChanged.RemoveAllListeners();
    toggle->onValueChanged.savedCalls.clear();
    const Ref<Dropdown> self(this);
    const int index = static_cast<int>(i);
    // The toggle's new state is ignored: a change either way picks this option and closes the
    // list. The Ref yields nothing if the drop-down is gone by then.
    toggle->onValueChanged.AddListener([self, index](bool) {
      if (Dropdown* d = self.Get()) d->OnSelectItem(index);
    });
    auto* marker = item.GetComponent<DropdownItem>();
    if (!marker) marker = &item.AddComponent<DropdownItem>();
    marker->dropdown = this;
    // Rows go downwards from the template's place: with a first y of -10 and a height of 20 they
    // sit at -10, -30 and -50.
    item.GetComponent<RectTransform>()->SetAnchoredPosition({first.x, first.y - itemHeight * static_cast<float>(i)});
    items.push_back(toggle);
  }
  return items;
}

GameObject& Dropdown::AddBlocker(Scene& scene, Canvas& root) {
  GameObject& blocker = scene.CreateObject("Blocker", &root.transform());
  blocker.AddComponent<RectTransform>().Stretch();
  auto& blockerCanvas = blocker.AddComponent<Canvas>();
  blockerCanvas.overrideSorting = true;
  // One below the list: at 30000 for the list this is 29999, so items stay clickable while the
  // rest of the screen is covered.
  blockerCanvas.sortingOrder = listSortingOrder - 1;
  blocker.AddComponent<Image>().color = Color::Clear();
  auto& close = blocker.AddComponent<Button>();
  close.transition = Transition::None;
  close.navigation.mode = NavigationMode::None;
  const Ref<Dropdown> self(this);
  close.onClick.AddListener([self] {
    if (Dropdown* d = self.Get()) d->Hide();
  });
  return blocker;
}

void Dropdown::Hide() {
  // Read before the references are reset. Selection returns to the drop-down only if a list was
  // really open, so a Hide on a closed one does not steal it.
  const bool wasOpen = static_cast<bool>(list_);
  if (GameObject* list = list_.Get()) list->scene()->Destroy(*list);
  if (GameObject* blocker = blocker_.Get()) blocker->scene()->Destroy(*blocker);
  list_.Reset();
  blocker_.Reset();
  if (wasOpen && IsActive()) Select();
}

void Dropdown::OnSelectItem(int index) {
  // Listeners run here while the list is still open; it closes once they return.
  SetValue(index);
  Hide();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerInfo& data) {
  if (data.button == PointerButton::Left) Show();
}

void Dropdown::OnSubmit(EventInfo&) { Show(); }

void Dropdown::OnCancel(EventInfo&) { Hide(); }

void Dropdown::VisitRefs(RefVisitor& visitor) {
  Selectable::VisitRefs(visitor);
  visitor(listTemplate);
  visitor(captionText);
  visitor(captionImage);
  for (PersistentCall& call : onValueChanged.savedCalls) visitor(call.target);
}

void DropdownItem::OnCancel(EventInfo&) {
  if (Dropdown* d = dropdown.Get()) d->Hide();
}

}  // namespace dw::ui
