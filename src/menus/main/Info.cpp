#include "Info.hpp"

#include "core/LayoutKeyboardChooser.hpp"
#include "platform/engine/Log.hpp"
#include "platform/framework/ScreenMode.hpp"
#include "platform/services/LocalizationTable.hpp"

namespace dw {

std::string Info::cmdInfo;
std::vector<std::string> Info::commandLine;

void Info::Awake() {
  ScreenMode::SetFullScreen(false);
  Log::SetEnabled(debug);
  if (LocalizationTable* table = LocalizationTable::Find()) table->ChangeLanguage(language);
}

void Info::Start() {
  for (const std::string& argument : commandLine) {
    cmdInfo += argument + "\n ";
    const int layout = argument == "-A" ? 1 : argument == "-S" ? 2 : argument == "-D" ? 3 : argument == "-F" ? 4 : 0;
    if (layout > 0) {
      if (LayoutKeyboardChooser* chooser = keyboardChooser.Get())
        chooser->OnLayoutKeyboardButtonPress(layout);
      else
        Log::Error(name(), ": no keyboard layout chooser for ", argument);
    } else if (argument == "-SERVER" || argument == "-CLIENT") {
      Log::Warning(name(), ": ", argument, " asks for the local-network race, which this build does not have");
    }
  }
  if (ui::Text* label = debugText.Get()) label->gameObject().SetActive(debug);
}

void Info::Update() {
  if (!debug) return;
  if (ui::Text* label = debugText.Get()) label->text = cmdInfo;
}

}  // namespace dw
