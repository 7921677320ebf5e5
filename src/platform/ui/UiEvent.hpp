#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Ref.hpp"

namespace dw::ui {

/// A call a scene file binds to a control: the named message of the behaviours on an object ("OnBackButtonPress").
struct PersistentCall {
  Ref<GameObject> target;
  std::string method;
};

/// What a control announces (a click, a new value): the calls bound in data, then the listeners code added, in
/// order. A copy keeps the bound calls only: listeners added by code belong to the original. A listener that throws
/// is logged and the others still run; listeners may be added or removed while the event runs.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = int;

  UiEvent() = default;
  UiEvent(const UiEvent& other) : savedCalls(other.savedCalls) {}
  UiEvent& operator=(const UiEvent& other) {
    savedCalls = other.savedCalls;
    RemoveAllListeners();
    return *this;
  }

  std::vector<PersistentCall> savedCalls;

  /// Adds a listener; the id removes it again.
  ListenerId AddListener(Listener listener) {
    entries_.push_back({++nextId_, std::make_shared<const Listener>(std::move(listener))});
    return nextId_;
  }
  void RemoveListener(ListenerId id) {
    for (auto& e : entries_)
      if (e.id == id) e.listener.reset();
    Compact();
  }
  /// Removes the listeners added by code (bound calls stay).
  void RemoveAllListeners() {
    for (auto& e : entries_) e.listener.reset();
    Compact();
  }
  [[nodiscard]] std::size_t listenerCount() const {
    std::size_t n = 0;
    for (const auto& e : entries_) n += e.listener ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    for (const PersistentCall& call : savedCalls) {
      GameObject* target = call.target.Get();
      if (!target) continue;
      if (!target->CallMessage(call.method))
        Log::Warning("ui: nothing on '", target->name, "' answers '", call.method, "'");
    }
    ++invoking_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
      const std::shared_ptr<const Listener> listener = entries_[i].listener;  // alive even if removed meanwhile
      if (!listener) continue;
      try {
        (*listener)(args...);
      } catch (const std::exception& e) {
        Log::Error("ui: an event listener failed: ", e.what());
      } catch (...) {
        Log::Error("ui: an event listener failed");
      }
    }
    --invoking_;
    Compact();
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<const Listener> listener;
  };
  void Compact() {
    if (invoking_ > 0) return;
    std::size_t kept = 0;
    for (auto& e : entries_)
      if (e.listener) entries_[kept++] = std::move(e);
    entries_.resize(kept);
  }

  std::vector<Entry> entries_;
  ListenerId nextId_ = 0;
  int invoking_ = 0;
};

}  // namespace dw::ui
