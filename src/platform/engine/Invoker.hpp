#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Object.hpp"

namespace dw {

class Behaviour;

/// Delayed calls by name (Behaviour::Invoke): due in game time, run after the frame's routines.
class Invoker {
 public:
  Invoker() { pending_.reserve(256); }
  void Schedule(const Behaviour& owner, std::string_view method, float delay, float repeatRate);
  void Cancel(const Behaviour& owner, std::string_view method);
  void CancelAll(const Behaviour& owner);
  [[nodiscard]] bool IsPending(const Behaviour& owner, std::string_view method) const;
  void RunDue(int64_t frameCount, double gameTime);

 private:
  struct Call {
    ObjectId owner;
    std::string method;
    double due = 0.0;
    float repeatRate = 0.0f;
    int64_t stamp = 0;
    bool cancelled = false;
  };
  std::vector<Call> pending_;
};

}  // namespace dw
