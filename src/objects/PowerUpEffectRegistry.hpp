#pragma once
#include <string_view>

namespace dw {

class GameObject;
class PowerUpEffect;

/// The effect kinds by full name ("Dashwell." + the class name), each attaching its effect to an object.
class PowerUpEffectRegistry {
 public:
  /// The prefix of every full name.
  static constexpr std::string_view kPrefix = "Dashwell.";

  /// Attaches a new effect of the kind `fullName` to `object`; nullptr for a name the registry does not hold.
  static PowerUpEffect* Attach(std::string_view fullName, GameObject& object);
  /// Whether the registry holds `fullName`.
  static bool Knows(std::string_view fullName);
};

}  // namespace dw
