#pragma once
#include <map>
#include <string>
#include <vector>

#include "TeamData.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"

namespace dw {

class OptionButton;

/// The team field of the web form: as the player types, a list below it offers the teams of the chosen sport whose
/// names contain what was typed (ignoring case); choosing one puts its full name in the field. The form can be
/// sent only when what is typed names exactly one team.
class AutoCompleteScrollRect : public Behaviour {
 public:
  DASHWELL_COMPONENT(AutoCompleteScrollRect)
  DASHWELL_FIELD_REFS

  Ref<ui::InputField> m_InputField;
  /// The drop-down list and its rectangle.
  Ref<ui::ScrollRect> m_ScrollRect;
  Ref<ui::RectTransform> m_ScrollRectTransform;
  /// The inactive option each shown option is copied from.
  Ref<GameObject> m_OptionTemplate;
  /// Where the options are created (the list's content).
  Ref<GameObject> m_OptionsParent;
  std::vector<std::string> m_Options;
  /// Option text to its created button.
  std::map<std::string, Ref<GameObject>> m_OptionObjectSpawnedDict;
  /// The list rectangle's lower edge when initialised.
  float m_OriginalOffsetMinY = 0.0f;
  /// Height of one option, and how many show without scrolling.
  int m_ComponentsHeight = 50;
  int m_OptionsOnDisplay = 3;
  /// The field's title, hidden while the list is open.
  Ref<GameObject> title;
  /// Where the control sits while the list is closed, and while the player types (canvas units).
  Vector2 closedPosition{0.0f, -221.3f};
  Vector2 openPosition{0.0f, -25.0f};
  TeamData teamData;

  /// Offers the teams of sport `sportIndex` (0 handball, 1 unihockey, 2 basketball, 3 volleyball).
  void init(int sportIndex);
  void SpawnClickableOptions(const std::vector<std::string>* options);
  /// Puts `label` in the field and closes the list.
  void SetAndCloseScrollView(const std::string& label);
  /// Offers the basketball teams.
  void Spawn();
  void ResetDictionaryAndCleanupSceneObjects();
  /// The field changed: the list shows the matching options, or closes when nothing is typed or nothing matches.
  void OnValueChanged();
  /// True when what is typed names one team: exactly one option contains it, or it is one option's full name.
  [[nodiscard]] bool TestInput() const;
  /// The team what is typed names (see TestInput), or "" when it names none or several.
  [[nodiscard]] std::string Chosen(const std::string& typed) const;
  /// The options whose text contains `typed`, ignoring case.
  [[nodiscard]] std::vector<std::string> Matches(const std::string& typed) const;
  [[nodiscard]] bool listShown() const;

  void DeclareMessages() override;

  template <class V>
  void Fields(V& v) {
    v("m_InputField", m_InputField);
    v("m_ScrollRect", m_ScrollRect);
    v("m_ScrollRectTransform", m_ScrollRectTransform);
    v("m_OptionTemplate", m_OptionTemplate);
    v("m_OptionsParent", m_OptionsParent);
    v("m_ComponentsHeight", m_ComponentsHeight);
    v("m_OptionsOnDisplay", m_OptionsOnDisplay);
    v("title", title);
    v("closedPosition", closedPosition);
    v("openPosition", openPosition);
  }

 private:
  void ShowList(bool shown);
  void MoveTo(Vector2 position);
  void CloseList();
  bool originalRemembered_ = false;
};

/// `text` in lower case: ASCII and the accented capitals of Latin-1 (the team names' letters).
[[nodiscard]] std::string LowerCaseText(const std::string& text);

}  // namespace dw
