#pragma once
#include <algorithm>
#include <cassert>
#include <vector>

namespace dw {

/// Base of the process-wide services (resources, save store, scene manager...): the most recently made live
/// instance is the current one, so a test can make its own beside the game's and the game's comes back after.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  /// The current instance; asserts that one exists.
  static T& Get() {
    assert(!Stack().empty() && "no instance of this service exists");
    return static_cast<T&>(*Stack().back());
  }
  static bool Exists() { return !Stack().empty(); }
  /// Number of live instances (a service that must be unique reports duplicates with it).
  static std::size_t InstanceCount() { return Stack().size(); }

 protected:
  // The stack holds the bases: the derived object is not built yet while this constructor runs.
  Service() { Stack().push_back(this); }
  ~Service() {
    auto& stack = Stack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
  }

 private:
  static std::vector<Service*>& Stack() {
    static std::vector<Service*> stack;
    return stack;
  }
};

}  // namespace dw
