#pragma once
#include <ctime>
#include <functional>

namespace dw {

/// The device's local date and time as the menus compare it with event windows. Tests replace it with a
/// fixed moment while a MenuClock::Fixed lives.
class MenuClock {
 public:
  MenuClock() = delete;

  /// Now, from the device or from the innermost living Fixed.
  [[nodiscard]] static std::time_t Now();

  /// Makes Now() answer `moment` for as long as it lives.
  class Fixed {
   public:
    explicit Fixed(std::time_t moment);
    ~Fixed();
    Fixed(const Fixed&) = delete;
    Fixed& operator=(const Fixed&) = delete;

   private:
    std::function<std::time_t()> previous_;
  };

 private:
  static std::function<std::time_t()>& Source();
};

}  // namespace dw
