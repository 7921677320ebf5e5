#pragma once
#include <string>

#include "platform/assets/Fields.hpp"

namespace dw {

/// The kiosk's mail settings: the deployment's "admin" section (data/settings/settings.json, overridden member by
/// member by the user's settings file). The administration password is not here: only its hash is kept, and the
/// staff login checks it. The SMTP password comes from the user's file or $DASHWELL_SMTP_PASSWORD, never from the
/// shipped file, and is never logged or shown.
struct AdminPanelInfo {
  /// The sender address, also the SMTP account's name.
  std::string emailSender;
  std::string passwordSender;
  std::string emailSubject;
  /// The SMTP server's host name.
  std::string SMTPCCLient;
  /// Its port, as decimal text.
  std::string SMTPPort;
  /// "starttls" (the connection is upgraded before the login) or "tls" (TLS from the first byte); empty for
  /// "tls" on port 465 and "starttls" on any other.
  std::string smtpSecurity;
  /// A PEM file of the authorities that vouch for a private server's certificate; empty for the system's.
  std::string smtpCaFile;

  template <class V>
  void Fields(V& v) {
    v("emailSender", emailSender);
    v("emailSubject", emailSubject);
    v("smtpHost", SMTPCCLient);
    v("smtpPort", SMTPPort);
    v("smtpSecurity", smtpSecurity);
    v("smtpCaFile", smtpCaFile);
  }

  /// The settings as the deployment gives them now; empty ones when the game has no settings.
  static AdminPanelInfo Load();
};

}  // namespace dw
