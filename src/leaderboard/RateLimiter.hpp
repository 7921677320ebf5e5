#pragma once
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace leaderboard {

/// Per-address limit on submissions: a bucket of `burst` tokens per address that refills at `perMinute`
/// tokens a minute; each submission takes one. Addresses whose bucket is full again are forgotten.
class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  /// perMinute 0 lets everything through.
  RateLimiter(int perMinute, int burst) : perMinute_(perMinute), burst_(burst) {}

  /// Takes a token for `address` at `now`; false when its bucket is empty.
  bool Allow(const std::string& address, Clock::time_point now = Clock::now());
  [[nodiscard]] std::size_t TrackedAddresses();

 private:
  struct Bucket {
    double tokens = 0.0;
    Clock::time_point updated;
  };
  double Refill(const Bucket& bucket, Clock::time_point now) const;
  void Forget(Clock::time_point now);

  int perMinute_;
  int burst_;
  std::unordered_map<std::string, Bucket> buckets_;
  std::mutex lock_;
};

}  // namespace leaderboard
