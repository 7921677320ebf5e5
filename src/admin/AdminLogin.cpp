#include "AdminLogin.hpp"

#include "menus/main/MenuGuiManager.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/AdminPassword.hpp"
#include "platform/storage/DeploymentSettings.hpp"
#include "platform/ui/EventSystem.hpp"
#include "widgets/MenuSound.hpp"

namespace dw {

void AdminLogin::DeclareMessages() {
  DefineMessage("OnValidationButtonPress", &AdminLogin::OnValidationButtonPress);
  DefineMessage("Close", &AdminLogin::Close);
}

void AdminLogin::OnEnable() {
  ui::InputField* input = passwordInput.Get();
  if (!input) return;
  input->SetTextQuietly("");
  focusPending_ = true;
}

void AdminLogin::Update() {
  if (!focusPending_) return;
  focusPending_ = false;
  ui::EventSystem* events = ui::EventSystem::current();
  ui::InputField* input = passwordInput.Get();
  if (!input) return;
  if (events) events->SetSelected(&input->gameObject());
  // Already the selection (the panel was closed from its own field): it starts editing all the same.
  input->ActivateInputField();
}

void AdminLogin::OnValidationButtonPress() {
  PlayMenuSound(selectSound, transform().position());
  std::string typed = passwordInput ? passwordInput->text() : std::string();
  const DeploymentSettings* settings = Services::Find<DeploymentSettings>();
  const bool right = settings && !typed.empty() && settings->VerifyAdminPassword(typed);
  AdminPassword::Wipe(typed);
  if (!settings || settings->adminPasswordHash().empty())
    Log::Error(name(), ": no administration password is set (dashwell --set-admin-password)");
  Close();
  if (!right) return;
  if (MenuGuiManager* manager = menu.Get()) manager->AdminPanelButtonPress();
}

void AdminLogin::Close() {
  if (ui::InputField* input = passwordInput.Get()) input->SetTextQuietly("");
  gameObject().SetActive(false);
}

}  // namespace dw
