/*
 * Gives each address a token bucket and works out its refill from the time elapsed when the
 * address calls again, so no timer runs. Allow and TrackedAddresses take lock_, while Refill and
 * Forget rely on the caller when they touch a bucket in the table.
 */
#include "RateLimiter.hpp"

#include <algorithm>

namespace leaderboard {

namespace {
// Past this many addresses the full buckets are swept out, so a flood of addresses cannot grow the table.
constexpr std::size_t kSweepAbove = 10000;
}  // namespace

double RateLimiter::Refill(const Bucket& bucket, Clock::time_point now) const {
  const double minutes = std::chrono::duration<double, std::ratio<60>>(now - bucket.updated).count();
  // With perMinute 30 and burst 10, an empty bucket holds 5 tokens after 10 seconds and stops at
  // 10 after 20.
  return std::min<double>(burst_, bucket.tokens + minutes * perMinute_);
}

bool RateLimiter::Allow(const std::string& address, Clock::time_point now) {
  if (perMinute_ <= 0) return true;
  std::lock_guard lock(lock_);
  if (buckets_.size() > kSweepAbove) Forget(now);
  auto [it, added] = buckets_.try_emplace(address, Bucket{static_cast<double>(burst_), now});
  Bucket& bucket = it->second;
  if (!added) bucket.tokens = Refill(bucket, now);
  bucket.updated = now;
  if (bucket.tokens < 1.0) return false;
  bucket.tokens -= 1.0;
  return true;
}

void RateLimiter::Forget(Clock::time_point now) {
  for (auto it = buckets_.begin(); it != buckets_.end();)
    it = Refill(it->second, now) >= burst_ ? buckets_.erase(it) : std::next(it);
}

std::size_t RateLimiter::TrackedAddresses() {
  std::lock_guard lock(lock_);
  return buckets_.size();
}

}  // namespace leaderboard
