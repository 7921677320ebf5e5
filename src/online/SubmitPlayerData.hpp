#pragma once
#include <string>

namespace dw {

/// The registered web player sent with each score; built by the registration screen and kept while the game runs.
struct SubmitPlayerData {
  std::string pseudo;
  std::string email;
  /// As typed in the form.
  std::string birthDate;
  /// The chosen team's name.
  std::string team;
};

}  // namespace dw
