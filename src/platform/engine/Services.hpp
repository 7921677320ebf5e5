#pragma once
#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace dw {

template <class T>
class ProvidedService;

/// The one way the engine-wide services are reached: the engine, the physics world, input, audio, the layer
/// table, the component registry, resources, the save store, the scene manager and the rest.
/// `Services::Find<T>()` is the T provided now, or nullptr; `Services::Get<T>()` is the one that must be there.
///
/// A service is offered while a `ProvidedService<T>` naming it lives. The service objects hold their own, so
/// building one provides it; a plain table (the layer table) is provided by whoever builds it. The newest
/// provider alive is the answer, so a test can provide its own beside the game's and the game's answers again
/// after. Whoever builds the program (the app, a test world) builds the services and hands them what they read
/// (the data folder, files); no service looks for its data on its own.
class Services {
 public:
  template <class T>
  [[nodiscard]] static T* Find() {
    return Slot<T>::current;
  }
  template <class T>
  [[nodiscard]] static T& Get() {
    assert(Slot<T>::current && "this service is not provided");
    return *Slot<T>::current;
  }
  /// How many providers of T are alive (a service that must be unique reports duplicates with it).
  template <class T>
  [[nodiscard]] static std::size_t ProviderCount() {
    return Slot<T>::providers.size();
  }

 private:
  template <class T>
  friend class ProvidedService;
  // Looked up many times a frame: the answer is kept in `current` rather than read off the list each time.
  template <class T>
  struct Slot {
    static inline std::vector<T*> providers;
    static inline T* current = nullptr;
  };
};

/// Offers `service` as the T of `Services` while it lives.
template <class T>
class ProvidedService {
 public:
  explicit ProvidedService(T& service) : service_(&service) {
    Services::Slot<T>::providers.push_back(service_);
    Services::Slot<T>::current = service_;
  }
  ~ProvidedService() {
    auto& providers = Services::Slot<T>::providers;
    // The newest entry of this service goes, wherever it stands: providers need not end in the order they began.
    const auto it = std::find(providers.rbegin(), providers.rend(), service_);
    if (it != providers.rend()) providers.erase(std::next(it).base());
    Services::Slot<T>::current = providers.empty() ? nullptr : providers.back();
  }
  ProvidedService(const ProvidedService&) = delete;
  ProvidedService& operator=(const ProvidedService&) = delete;

 private:
  T* service_;
};

/// A service kept by value and provided while it lives: a plain table, `ProvidedValue<LayerTable> layers{table};`.
template <class T>
class ProvidedValue {
 public:
  explicit ProvidedValue(T value) : value_(std::move(value)) {}
  ProvidedValue(const ProvidedValue&) = delete;
  ProvidedValue& operator=(const ProvidedValue&) = delete;

  [[nodiscard]] T& get() { return value_; }
  [[nodiscard]] const T& get() const { return value_; }

 private:
  T value_;
  ProvidedService<T> provided_{value_};
};

}  // namespace dw
