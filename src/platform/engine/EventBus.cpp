/*
 * Ends registrations by channel and id, and numbers record types in the order they are first used.
 */
#include "EventBus.hpp"

namespace dw {

Subscription& Subscription::operator=(Subscription&& o) noexcept {
  if (this != &o) {
    // Without this the old listener would stay registered with nothing left to remove it.
    Disconnect();
    bus_ = o.bus_;
    channel_ = o.channel_;
    id_ = o.id_;
    o.bus_ = nullptr;
  }
  return *this;
}

void Subscription::Disconnect() {
  if (!bus_) return;
  bus_->Remove(channel_, id_);
  bus_ = nullptr;
}

EventBus::~EventBus() = default;

uint32_t EventBus::NextTypeId() {
  static uint32_t next = 0;
  return next++;
}

void EventBus::Remove(uint32_t channel, uint64_t id) {
  if (channel < channels_.size() && channels_[channel]) channels_[channel]->Remove(id);
}

}  // namespace dw
