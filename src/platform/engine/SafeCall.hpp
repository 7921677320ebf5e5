#pragma once
#include <exception>

#include "Component.hpp"
#include "Log.hpp"

namespace dw {

void LogHookFailure(const Component& component, const char* hook, const char* what) noexcept;

/// Calls `fn`, catching and logging anything it throws with the object's name and the hook's.
template <class F>
void SafeCall(const Component& component, const char* hook, F&& fn) noexcept {
  try {
    fn();
  } catch (const std::exception& e) {
    LogHookFailure(component, hook, e.what());
  } catch (...) {
    LogHookFailure(component, hook, "unknown exception");
  }
}

}  // namespace dw
