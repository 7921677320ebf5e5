/*
 * Filters a drop-down of names as text is typed. SpawnClickableOptions makes one button per
 * distinct name and fills m_Options and m_OptionObjectSpawnedDict with the same names; after that
 * OnValueChanged only switches those buttons on and off, so typing creates no objects. A click
 * comes back through SetAndCloseScrollView, and Chosen decides whether the text names a single
 * option.
 */
#include "AutoCompleteScrollRect.hpp"

#include <algorithm>

#include "OptionButton.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Scene.hpp"

namespace dw {

// Works on UTF-8 bytes and keeps the length. Letters outside the two handled ranges are copied
// unchanged, so they match only in the same case.
std::string LowerCaseText(const std::string& text) {
  std::string lower;
  lower.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 'A' && byte <= 'Z') {
      lower.push_back(static_cast<char>(byte + 32));
    } else if (byte == 0xC3 && i + 1 < text.size()) {
      // U+00C0..U+00DE (but not the multiplication sign U+00D7) are capitals of U+00E0..U+00FE.
      auto next = static_cast<unsigned char>(text[i + 1]);
      // The second byte alone carries the case here: C3 89 (É) becomes C3 A9 (é).
      if (next >= 0x80 && next <= 0x9E && next != 0x97) next = static_cast<unsigned char>(next + 0x20);
      lower.push_back(static_cast<char>(byte));
      lower.push_back(static_cast<char>(next));
      ++i;
    } else {
      lower.push_back(static_cast<char>(byte));
    }
  }
  return lower;
}

void AutoCompleteScrollRect::DeclareMessages() {
  DefineMessage("OnValueChanged", &AutoCompleteScrollRect::OnValueChanged);
  DefineMessage("Spawn", &AutoCompleteScrollRect::Spawn);
}

void AutoCompleteScrollRect::init(int sportIndex) {
  // Once: a second sport chosen while the list was lowered must not take the lowered edge for the original.
  if (ui::RectTransform* list = m_ScrollRectTransform.Get(); list && !originalRemembered_) {
    m_OriginalOffsetMinY = list->offsetMin().y;
    originalRemembered_ = true;
  }
  ShowList(false);
  Log::Info("AutoComplete: sport ", sportIndex);
  const std::vector<std::string>* teams = teamData.Sport(sportIndex);
  if (!teams) {
    // An unknown sport leaves no options, so whatever is typed next matches nothing and the list
    // stays closed.
    ResetDictionaryAndCleanupSceneObjects();
    m_Options.clear();
    return;
  }
  SpawnClickableOptions(teams);
}

void AutoCompleteScrollRect::Spawn() { SpawnClickableOptions(&teamData.basketball); }

void AutoCompleteScrollRect::ResetDictionaryAndCleanupSceneObjects() {
  for (auto& [label, option] : m_OptionObjectSpawnedDict)
    if (GameObject* object = option.Get()) Engine::Get().scene().Destroy(*object);
  m_OptionObjectSpawnedDict.clear();
}

void AutoCompleteScrollRect::SpawnClickableOptions(const std::vector<std::string>* options) {
  ResetDictionaryAndCleanupSceneObjects();
  m_Options.clear();
  if (!options || options->empty()) {
    Log::Warning("Options lists is null or the list is == 0, please ensure it has something in it!");
    return;
  }
  GameObject* optionTemplate = m_OptionTemplate.Get();
  Transform* parent = m_OptionsParent ? &m_OptionsParent->transform() : nullptr;
  if (!optionTemplate || !parent) {
    Log::Error(name(), ": the auto-complete has no option template or no list to put options in");
    return;
  }
  for (const std::string& option : *options) {
    // A name that occurs twice in the data gets one button. A second entry in m_Options would also
    // make Matches return two results for it, and Chosen would no longer see a single match.
    if (m_OptionObjectSpawnedDict.count(option)) {
      Log::Info("Contain key ", option);
      continue;
    }
    m_Options.push_back(option);
    GameObject& copy = Engine::Get().scene().Instantiate(*optionTemplate, parent);
    copy.transform().SetLocalScale(Vector3(1.0f, 1.0f, 1.0f));
    copy.name = "Option " + option;
    // The template is inactive, so its copy has to be switched on.
    copy.SetActive(true);
    m_OptionObjectSpawnedDict.emplace(option, Ref<GameObject>(&copy));
    if (auto* button = copy.GetComponent<OptionButton>()) {
      // The click handler holds a Ref instead of a plain pointer, so a click that comes after this
      // control is gone closes nothing.
      const Ref<AutoCompleteScrollRect> self(*this);
      button->Setup(option, static_cast<float>(m_ComponentsHeight), [self, option] {
        Log::Info("Clicked option ", option);
        if (AutoCompleteScrollRect* list = self.Get()) list->SetAndCloseScrollView(option);
      });
    }
  }
}

std::vector<std::string> AutoCompleteScrollRect::Matches(const std::string& typed) const {
  std::vector<std::string> matches;
  const std::string needle = LowerCaseText(typed);
  // An empty needle is found in every option, so callers that mean "nothing typed" must test for
  // that themselves.
  for (const std::string& option : m_Options)
    if (LowerCaseText(option).find(needle) != std::string::npos) matches.push_back(option);
  return matches;
}

void AutoCompleteScrollRect::OnValueChanged() {
  const ui::InputField* field = m_InputField.Get();
  const std::string typed = field ? field->text() : std::string();
  // Tested before Matches is asked, since empty text would otherwise offer the whole list.
  if (typed.empty()) {
    CloseList();
    return;
  }
  const std::vector<std::string> matches = Matches(typed);
  for (auto& [label, option] : m_OptionObjectSpawnedDict)
    if (GameObject* object = option.Get())
      object->SetActive(std::find(matches.begin(), matches.end(), label) != matches.end());
  if (matches.empty()) {
    CloseList();
    return;
  }
  MoveTo(openPosition);
  if (GameObject* heading = title.Get()) heading->SetActive(false);
  if (ui::RectTransform* list = m_ScrollRectTransform.Get()) {
    // The list grows with the matches up to m_OptionsOnDisplay. With a height of 50 and a limit of
    // 3, two matches lower the edge by 100 and seven lower it by 150. Counting from the remembered
    // edge keeps repeated typing from lowering it further and further.
    const int shown = std::min(static_cast<int>(matches.size()), m_OptionsOnDisplay);
    list->SetOffsetMin({list->offsetMin().x, m_OriginalOffsetMinY - static_cast<float>(m_ComponentsHeight * shown)});
  }
  ShowList(true);
}

void AutoCompleteScrollRect::SetAndCloseScrollView(const std::string& label) {
  if (ui::InputField* field = m_InputField.Get()) field->SetTextQuietly(label);
  CloseList();
}

bool AutoCompleteScrollRect::TestInput() const {
  const ui::InputField* field = m_InputField.Get();
  return field && !Chosen(field->text()).empty();
}

// Part of a name is enough when just one option contains it. With several matches only a full
// name, compared without case, is accepted, and an empty result tells TestInput that no choice was
// made.
std::string AutoCompleteScrollRect::Chosen(const std::string& typed) const {
  const std::vector<std::string> matches = Matches(typed);
  if (matches.size() == 1) return matches.front();
  // A team's full name stays a choice when another team's name contains it ("Lions" beside "Lions Juniors").
  const std::string lower = LowerCaseText(typed);
  for (const std::string& match : matches)
    if (LowerCaseText(match) == lower) return match;
  return {};
}

bool AutoCompleteScrollRect::listShown() const {
  const ui::ScrollRect* list = m_ScrollRect.Get();
  return list && list->gameObject().activeFlag();
}

void AutoCompleteScrollRect::ShowList(bool shown) {
  if (ui::ScrollRect* list = m_ScrollRect.Get()) list->gameObject().SetActive(shown);
}

void AutoCompleteScrollRect::MoveTo(Vector2 position) {
  if (auto* rect = gameObject().GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition(position);
}

// Undoes what OnValueChanged opened: the list, the control's position and the hidden title change
// together.
void AutoCompleteScrollRect::CloseList() {
  ShowList(false);
  MoveTo(closedPosition);
  if (GameObject* heading = title.Get()) heading->SetActive(true);
}

}  // namespace dw
