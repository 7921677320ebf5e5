/*
 * Checks a typed password against the deployment's stored hash and slows down repeated wrong
 * tries. A press of the validation button either opens the admin view, closes the panel, or keeps
 * it up with a count-down. The failure count and the lock's end are static, so they outlive the
 * panel, while Update redraws the count-down and gives the field its focus one frame after it was
 * asked for.
 */
#include "AdminLogin.hpp"

#include <algorithm>
#include <cmath>

#include "menus/main/MenuGuiManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/storage/AdminPassword.hpp"
#include "platform/storage/DeploymentSettings.hpp"
#include "platform/ui/EventSystem.hpp"
#include "widgets/MenuSound.hpp"

namespace dw {

int AdminLogin::failures = 0;
double AdminLogin::lockedUntil = 0.0;

double AdminLogin::Now() const { return now ? now() : Engine::Get().clock().realTime; }

void AdminLogin::ShowLock() {
  ui::Text* label = waitText.Get();
  if (!label) return;
  const double left = lockedUntil - Now();
  label->gameObject().SetActive(left > 0.0);
  if (left <= 0.0) return;
  std::string message = waitMessage.ToString();
  // Rounded up, so the label never reads 0 while the lock still holds: 4.2 s left shows "5".
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(left)));
  if (const std::size_t at = message.find("{0}"); at != std::string::npos)
    message.replace(at, 3, seconds);
  else
    message += " " + seconds;
  label->text = message;
}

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
  ShowLock();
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
  if (Now() < lockedUntil) {
    // Locked: nothing typed now is checked, so guessing gains nothing from trying faster.
    AdminPassword::Wipe(typed);
    if (passwordInput) passwordInput->SetTextQuietly("");
    focusPending_ = true;
    ShowLock();
    return;
  }
  const DeploymentSettings* settings = Services::Find<DeploymentSettings>();
  // An empty input or absent settings count as a wrong try, just like a wrong password.
  const bool right = settings && !typed.empty() && settings->VerifyAdminPassword(typed);
  AdminPassword::Wipe(typed);
  if (!settings || settings->adminPasswordHash().empty())
    Log::Error(name(), ": no administration password is set (dashwell --set-admin-password)");
  if (!right) {
    ++failures;
    if (failures >= kFreeTries) {
      // The wait doubles with each further failure: the 3rd gives 5 * 2^0 = 5 s, the 4th 10 s, and
      // the 9th would give 320 s but is held at 300. The count survives the end of a lock, so the
      // next wrong try waits longer still.
      const double lock = std::min(kLongestLock, kFirstLock * std::pow(2.0, failures - kFreeTries));
      lockedUntil = Now() + lock;
      Log::Warning(name(), ": ", failures, " wrong administration passwords in a row; the login waits ", lock, " s");
      // The panel stays up to show the wait, ready for the next try.
      if (passwordInput) passwordInput->SetTextQuietly("");
      focusPending_ = true;
      ShowLock();
      return;
    }
    Close();
    return;
  }
  // Only a right password ends the run of failures.
  failures = 0;
  Close();
  if (MenuGuiManager* manager = menu.Get()) manager->AdminPanelButtonPress();
}

void AdminLogin::Close() {
  if (ui::InputField* input = passwordInput.Get()) input->SetTextQuietly("");
  gameObject().SetActive(false);
}

}  // namespace dw
