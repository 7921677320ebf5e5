/*
 * Connects the settings controls to the sound manager, the player's stored gender and the
 * localization table. OnEnable copies the stored state into the switches; after that, each press
 * handler reads its switch, passes the value on and rewrites the label. Labels are derived from
 * the switches, so a switch must be set before its text is refreshed.
 */
#include "SettingView.hpp"

#include "core/AssistOptions.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/SoundManager.hpp"
#include "platform/services/LocalizationTable.hpp"
#include "platform/storage/SaveStore.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "progress/PlayerData.hpp"
#include "widgets/MenuSound.hpp"

namespace dw {
namespace {

// Writes the text as a plain string in the language current at the call, so the label does not
// follow a later language change by itself.
void ShowOption(const Ref<ui::Text>& label, const TranslatedText& text) {
  if (ui::Text* t = label.Get()) t->text = text.ToString();
}

// A switch that is not assigned counts as off.
bool IsOn(const Ref<ui::Toggle>& toggle) { return toggle && toggle->isOn(); }

}  // namespace

void SettingView::DeclareMessages() {
  DefineMessage("OnMusiqueTogglePress", &SettingView::OnMusiqueTogglePress);
  DefineMessage("OnSFXTogglePress", &SettingView::OnSFXTogglePress);
  DefineMessage("OnLanguageButtonPress", &SettingView::OnLanguageButtonPress);
  DefineMessage("OnGenderTogglePress", &SettingView::OnGenderTogglePress);
  DefineMessage("OnAdminButtonPress", &SettingView::OnAdminButtonPress);
}

void SettingView::OnEnable() {
  const SoundSettings& settings = SoundManager::Instance().Settings;
  // Without notifying: restoring the stored state is not a press.
  if (musiqueToggle) musiqueToggle->SetIsOnQuietly(settings.MusicOn);
  if (sfxToggle) sfxToggle->SetIsOnQuietly(settings.SfxOn);
  // From here on the labels are written, which read the switches restored just above.
  UpdateGender();
  UpdateSFXOptionText();
  UpdateMusiqueOptionText();
  if (GameObject* admin = AdminButton.Get()) admin->SetActive(adminButtonShown);
  if (GameObject* assists = AssistsButton.Get()) assists->SetActive(AssistOptions::Offered());
}

// The switch already holds its new state when this runs: the handler applies that state and does
// not flip it.
void SettingView::OnMusiqueTogglePress() {
  PlaySelect();
  if (IsOn(musiqueToggle))
    SoundManager::Instance().MusicOn();
  else
    SoundManager::Instance().MusicOff();
  UpdateMusiqueOptionText();
}

void SettingView::OnSFXTogglePress() {
  PlaySelect();
  if (IsOn(sfxToggle))
    SoundManager::Instance().SfxOn();
  else
    SoundManager::Instance().SfxOff();
  UpdateSFXOptionText();
}

void SettingView::OnLanguageButtonPress() {
  PlaySelect();
  LocalizationTable* table = LocalizationTable::Find();
  if (!table) return;  // Find has logged why
  const int current = static_cast<int>(table->currentLanguage());
  // Stored language values count from 1, so the remainder wraps before 1 is added: with four
  // languages, 1 gives 2, and 4 gives 4 % 4 + 1 = 1.
  counter = current % static_cast<int>(kAllLanguages.size()) + 1;
  const auto language = static_cast<AvailableLanguage>(counter);
  table->ChangeLanguage(language);
  // The change has already been applied, so without a store it still holds for this session.
  if (Services::Find<SaveStore>())
    Services::Get<SaveStore>().Save(kCurrentLanguageKey, counter);
  else
    Log::Error("the language cannot be kept: no save store is open");
  // The option labels hold finished strings, so each is rebuilt in the new language.
  UpdateGender();
  UpdateSFXOptionText();
  UpdateMusiqueOptionText();
}

void SettingView::OnGenderTogglePress() {
  PlaySelect();
  PlayerData::SetGender(IsOn(genderToggle) ? Gender::Men : Gender::Women);
  UpdateGenderOptionText();
}

void SettingView::OnAdminButtonPress() {
  if (GameObject* popUp = PopUp.Get()) popUp->SetActive(true);
  PlaySelect();
}

// Sets the switch quietly, so following the stored gender does not count as a press and store it
// again.
void SettingView::UpdateGender() {
  if (genderToggle) genderToggle->SetIsOnQuietly(PlayerData::GetGender() == Gender::Men);
  UpdateGenderOptionText();
}

void SettingView::UpdateSFXOptionText() { ShowOption(sfxOptionText, IsOn(sfxToggle) ? OnText : OffText); }

void SettingView::UpdateMusiqueOptionText() { ShowOption(musiqueOptionText, IsOn(musiqueToggle) ? OnText : OffText); }

void SettingView::UpdateGenderOptionText() { ShowOption(genderOptionText, IsOn(genderToggle) ? boyText : girlText); }

void SettingView::PlaySelect() { PlayMenuSound(selectSound, transform().position()); }

}  // namespace dw
