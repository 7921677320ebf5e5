/*
 * Reads the mail settings from the "admin" section, then adds the SMTP password, which Fields does
 * not list.
 */
#include "AdminPanelInfo.hpp"

#include "platform/storage/DeploymentSettings.hpp"

namespace dw {

AdminPanelInfo AdminPanelInfo::Load() {
  const DeploymentSettings* settings = Services::Find<DeploymentSettings>();
  if (!settings) return {};
  AdminPanelInfo info = settings->Read<AdminPanelInfo>("admin");
  info.passwordSender = settings->smtpPassword();
  return info;
}

}  // namespace dw
