#pragma once
#include "platform/input/InputModule.hpp"
#include "support/TestWorld.hpp"

namespace dw::test {

/// Gives a test world the input module, so a test can press and release named buttons through its scripted
/// source. Link the test with dashwell::input.
class TestInput {
 public:
  explicit TestInput(TestWorld& world) : world_(world) { world_.engine().AddModule(module_); }
  ~TestInput() { world_.engine().RemoveModule(module_); }
  TestInput(const TestInput&) = delete;
  TestInput& operator=(const TestInput&) = delete;

  [[nodiscard]] InputModule& module() { return module_; }
  [[nodiscard]] ScriptedInput& script() { return module_.script(); }

  /// Presses the main action: it reads as down during the next frame run.
  void PressMainAction() { module_.script().Press("MainAction"); }
  /// Releases it: it reads as up during the next frame run.
  void ReleaseMainAction() { module_.script().Release("MainAction"); }
  /// Presses in the next frame and releases `heldFrames` frames later; runs no frames itself.
  void TapMainAction(int heldFrames = 1) {
    const int64_t next = world_.clock().frameCount + 1;
    module_.script().PressAt(next, "MainAction");
    module_.script().ReleaseAt(next + heldFrames, "MainAction");
  }

 private:
  TestWorld& world_;
  InputModule module_;
};

}  // namespace dw::test
