#pragma once
#include <functional>
#include <string>
#include <utility>

namespace dw {

/// What the Escape key and the screens' back buttons do now: one operation of the GUI manager, kept with its
/// name so the log and the tests can say which it is. Every view change replaces it.
class BackButtonAction {
 public:
  BackButtonAction() = default;
  BackButtonAction(std::string name, std::function<void()> action)
      : name_(std::move(name)), action_(std::move(action)) {}

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] explicit operator bool() const { return static_cast<bool>(action_); }
  /// Runs the action; does nothing while none is set (before the run starts).
  void operator()() const {
    // A copy, so an action that replaces the back-button action while it runs finishes safely.
    const std::function<void()> action = action_;
    if (action) action();
  }

 private:
  std::string name_;
  std::function<void()> action_;
};

}  // namespace dw
