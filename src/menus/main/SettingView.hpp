#pragma once
#include "core/TranslatedText.hpp"
#include "menus/startup/StartupLanguage.hpp"
#include "platform/assets/Fields.hpp"
#include "platform/engine/Behaviour.hpp"
#include "platform/framework/AudioClipRef.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

namespace dw {

/// The settings view: music and sound-effect switches, the runner's gender and the language. Each switch shows
/// its state in words of the current language; the language button steps French, English, German, Italian and
/// round again, and the choice is kept in the save store under "CurrentLanguage".
class SettingView : public Behaviour {
 public:
  DASHWELL_COMPONENT(SettingView)
  DASHWELL_FIELD_REFS

  /// Where the chosen language is kept: the key start-up reads it from.
  static constexpr const char* kCurrentLanguageKey = dw::kCurrentLanguageKey;

  Ref<ui::Toggle> musiqueToggle;
  Ref<ui::Text> musiqueOptionText;
  Ref<ui::Toggle> sfxToggle;
  Ref<ui::Text> sfxOptionText;
  Ref<ui::Button> languageButton;
  /// On: the boy runner; off: the girl.
  Ref<ui::Toggle> genderToggle;
  Ref<ui::Text> genderOptionText;
  TranslatedText OnText;
  TranslatedText OffText;
  TranslatedText boyText;
  TranslatedText girlText;
  AudioClipRef selectSound;
  AudioClipRef backSound;
  /// The admin login panel.
  Ref<GameObject> PopUp;
  /// Hidden whenever the view opens, unless `adminButtonShown` (the kiosk's settings) asks for it.
  Ref<GameObject> AdminButton;
  bool adminButtonShown = false;
  /// The way to the assists and controls, shown wherever assists are offered (not in the kiosk).
  Ref<GameObject> AssistsButton;
  /// The language chosen last (its stored value).
  int counter = 0;

  /// The switches take the current sound settings and stored gender, their texts refresh, the admin button hides.
  void OnEnable() override;

  void OnMusiqueTogglePress();
  void OnSFXTogglePress();
  /// Steps to the next language, applies it everywhere and stores it.
  void OnLanguageButtonPress();
  void OnGenderTogglePress();
  /// Opens the admin login panel.
  void OnAdminButtonPress();
  /// The gender switch follows the stored gender (on for the boy), then its text.
  void UpdateGender();
  void UpdateSFXOptionText();
  void UpdateMusiqueOptionText();
  void UpdateGenderOptionText();

  template <class V>
  void Fields(V& v) {
    v("musiqueToggle", musiqueToggle);
    v("musiqueOptionText", musiqueOptionText);
    v("sfxToggle", sfxToggle);
    v("sfxOptionText", sfxOptionText);
    v("languageButton", languageButton);
    v("genderToggle", genderToggle);
    v("genderOptionText", genderOptionText);
    v("OnText", OnText);
    v("OffText", OffText);
    v("boyText", boyText);
    v("girlText", girlText);
    v("selectSound", selectSound);
    v("backSound", backSound);
    v("PopUp", PopUp);
    v("AdminButton", AdminButton);
    v("adminButtonShown", adminButtonShown);
    v("AssistsButton", AssistsButton);
  }

 protected:
  /// The bound button and toggle targets.
  void DeclareMessages() override;

 private:
  void PlaySelect();
};

}  // namespace dw
