/*
 * Answers the current time from one shared replaceable function, or from the system clock while
 * that function is empty.
 */
#include "MenuClock.hpp"

namespace dw {

std::function<std::time_t()>& MenuClock::Source() {
  static std::function<std::time_t()> source;
  return source;
}

std::time_t MenuClock::Now() {
  const std::function<std::time_t()>& source = Source();
  return source ? source() : std::time(nullptr);
}

MenuClock::Fixed::Fixed(std::time_t moment) : previous_(Source()) {
  Source() = [moment] { return moment; };
}

// Restores what was current at construction, so nested overrides must end in reverse order.
MenuClock::Fixed::~Fixed() { Source() = previous_; }

}  // namespace dw
