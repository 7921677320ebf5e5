/*
 * Registers the concrete record type behind each power-up type name, separately for each base it
 * may be loaded as.
 */
#include "PowerUp.hpp"

#include "platform/assets/Resources.hpp"

namespace dw {

void RegisterPowerUpTypes() {
  Resources::RegisterRecordType<PowerUp, PowerUp>("PowerUp");
  Resources::RegisterRecordType<PowerUpValue, PowerUp>("PowerUpValue");
  Resources::RegisterRecordType<MagneticPowerUp, PowerUp>("MagneticPowerUp");
  Resources::RegisterRecordType<MagneticPowerUp, PowerUpValue>("MagneticPowerUp");
}

}  // namespace dw
