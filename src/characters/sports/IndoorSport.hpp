#pragma once
#include "platform/assets/EnumNames.hpp"

namespace dw {

/// What the sports hall's runner is playing: its main action means that sport's move until the move is done.
enum class IndoorSport { Running = 0, Basket = 1, Handball = 2, Unihockey = 3, Volleyball = 4 };
DASHWELL_ENUM_NAMES(IndoorSport, {IndoorSport::Running, "Running"}, {IndoorSport::Basket, "Basket"},
                    {IndoorSport::Handball, "Handball"}, {IndoorSport::Unihockey, "Unihockey"},
                    {IndoorSport::Volleyball, "Volleyball"})

}  // namespace dw
