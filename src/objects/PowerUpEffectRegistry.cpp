/*
 * Maps full effect names to functions that add the matching component. Attach and Knows share one
 * lookup, so a name that Knows accepts is one Attach can build. Attach itself just adds the
 * component; giving it a record and starting it is left to the caller.
 */
#include "PowerUpEffectRegistry.hpp"

#include <array>
#include <utility>

#include "effects/FloatEffect.hpp"
#include "effects/InvulnerabilityEffect.hpp"
#include "effects/InvulnerabilityTaurusEffect.hpp"
#include "effects/JumpBoostEffect.hpp"
#include "effects/LifeEffect.hpp"
#include "effects/MagneticEffect.hpp"
#include "platform/engine/GameObject.hpp"

namespace dw {

namespace {

using Factory = PowerUpEffect& (*)(GameObject&);

// Returns the base type, so that every kind fits the one Factory signature.
template <class T>
PowerUpEffect& Make(GameObject& object) {
  return object.AddComponent<T>();
}

// The size must follow the entries: a larger number would leave an empty name with a null factory.
constexpr std::array<std::pair<std::string_view, Factory>, 6> kKinds{{
    {"Dashwell.FloatEffect", &Make<FloatEffect>},
    {"Dashwell.InvulnerabilityEffect", &Make<InvulnerabilityEffect>},
    {"Dashwell.JumpBoostEffect", &Make<JumpBoostEffect>},
    {"Dashwell.LifeEffect", &Make<LifeEffect>},
    {"Dashwell.MagneticEffect", &Make<MagneticEffect>},
    {"Dashwell.InvulnerabilityTaurusEffect", &Make<InvulnerabilityTaurusEffect>},
}};

Factory FactoryFor(std::string_view fullName) {
  for (const auto& kind : kKinds)
    if (kind.first == fullName) return kind.second;
  return nullptr;
}

}  // namespace

PowerUpEffect* PowerUpEffectRegistry::Attach(std::string_view fullName, GameObject& object) {
  const Factory make = FactoryFor(fullName);
  return make ? &make(object) : nullptr;
}

bool PowerUpEffectRegistry::Knows(std::string_view fullName) { return FactoryFor(fullName) != nullptr; }

}  // namespace dw
