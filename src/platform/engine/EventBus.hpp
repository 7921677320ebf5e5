/*
 * Delivers typed records synchronously to registered callbacks. Listen and Raise find the record
 * type's channel through a per-type index, and Listen returns a Subscription holding the bus,
 * channel and id needed to remove the listener again. While a delivery runs, removal only marks an
 * entry dead, and the outermost Raise compacts the list on its way out. A Subscription keeps a
 * plain pointer, so the bus must outlive it.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace dw {

class EventBus;

/// A listener's registration; disconnects itself when destroyed. Copies are empty (a copied component
/// registers again in its own OnEnable).
class Subscription {
 public:
  Subscription() = default;
  Subscription(EventBus* bus, uint32_t channel, uint64_t id) : bus_(bus), channel_(channel), id_(id) {}
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription& other) {
    if (this != &other) Disconnect();
    return *this;
  }
  Subscription(Subscription&& o) noexcept : bus_(o.bus_), channel_(o.channel_), id_(o.id_) { o.bus_ = nullptr; }
  Subscription& operator=(Subscription&& o) noexcept;
  ~Subscription() { Disconnect(); }

  void Disconnect();
  [[nodiscard]] bool connected() const { return bus_ != nullptr; }

 private:
  EventBus* bus_ = nullptr;
  uint32_t channel_ = 0;
  uint64_t id_ = 0;
};

/// Typed records delivered at once, within the raiser's call, to every listener of the record's type in
/// registration order. Listening or disconnecting during a delivery takes effect from the next raise.
class EventBus {
 public:
  EventBus() = default;
  EventBus(const EventBus&) = delete;
  ~EventBus();

  template <class E>
  [[nodiscard]] Subscription Listen(std::function<void(const E&)> listener) {
    auto& channel = ChannelFor<E>();
    auto entry = std::make_unique<typename Channel<E>::Entry>();
    entry->id = ++nextId_;
    entry->fn = std::move(listener);
    channel.entries.push_back(std::move(entry));
    return Subscription(this, TypeId<E>(), nextId_);
  }

  template <class E>
  void Raise(const E& record) {
    auto& channel = ChannelFor<E>();
    ++channel.depth;
    // Listeners added during the delivery land beyond n and wait for the next raise; one
    // disconnected before its turn is skipped through its alive flag.
    const std::size_t n = channel.entries.size();
    for (std::size_t i = 0; i < n; ++i) {
      auto* entry = channel.entries[i].get();
      if (entry->alive) entry->fn(record);
    }
    // Raises nest when a listener raises the same type; compacting in an inner one would shift the
    // indexes the outer loop is using.
    if (--channel.depth == 0) channel.Compact();
  }

  /// Listeners of one record type (tests, statistics).
  template <class E>
  [[nodiscard]] std::size_t ListenerCount() {
    std::size_t n = 0;
    for (const auto& e : ChannelFor<E>().entries) n += e->alive ? 1 : 0;
    return n;
  }

 private:
  friend class Subscription;
  struct ChannelBase {
    virtual ~ChannelBase() = default;
    virtual void Remove(uint64_t id) = 0;
    int depth = 0;
  };
  template <class E>
  struct Channel final : ChannelBase {
    struct Entry {
      uint64_t id = 0;
      std::function<void(const E&)> fn;
      bool alive = true;
    };
    // Entries are held by pointer so the one being called stays put when a listener registers
    // another and the vector reallocates.
    std::vector<std::unique_ptr<Entry>> entries;
    void Remove(uint64_t id) override {
      for (auto& e : entries)
        if (e->id == id) e->alive = false;
      if (depth == 0) Compact();
    }
    void Compact() {
      // Keeps registration order: alive, dead, alive becomes two entries, the third moving into
      // slot 1.
      std::size_t out = 0;
      for (auto& e : entries)
        if (e->alive) entries[out++] = std::move(e);
      entries.resize(out);
    }
  };

  static uint32_t NextTypeId();
  template <class E>
  static uint32_t TypeId() {
    static const uint32_t id = NextTypeId();
    return id;
  }
  template <class E>
  Channel<E>& ChannelFor() {
    const uint32_t id = TypeId<E>();
    // Type ids are shared by every bus, so one whose first type has id 5 grows to six slots, five
    // of them null.
    if (channels_.size() <= id) channels_.resize(id + 1);
    if (!channels_[id]) channels_[id] = std::make_unique<Channel<E>>();
    return static_cast<Channel<E>&>(*channels_[id]);
  }
  void Remove(uint32_t channel, uint64_t id);

  std::vector<std::unique_ptr<ChannelBase>> channels_;
  uint64_t nextId_ = 0;
};

}  // namespace dw
