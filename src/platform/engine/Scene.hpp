#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameObject.hpp"
#include "Ref.hpp"

namespace dw {

class Behaviour;

/// Raised while Instantiate copies a tree: maps handles into the source tree onto the copy.
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  virtual void Visit(ObjectId& id) = 0;
  template <class T>
  void operator()(Ref<T>& ref) {
    ObjectId id = ref.Id();
    Visit(id);
    ref = Ref<T>(static_cast<T*>(Object::Resolve(id)));
  }
};

/// The objects of one scene and their lifecycle: creation, activation, the per-frame hooks and deferred
/// destruction. The engine runs one scene at a time; persistent objects move to the next one.
class Scene {
 public:
  explicit Scene(std::string sceneName = "Scene", int sceneBuildIndex = -1);
  ~Scene();
  Scene(const Scene&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] int buildIndex() const { return buildIndex_; }

  /// A new empty object, active and awake, at the root or under `parent`.
  GameObject& CreateObject(std::string objectName = "GameObject", Transform* parent = nullptr);
  /// A new object that stays asleep (no Awake, no OnEnable) until Wake: loaders fill it first.
  GameObject& CreateDormantObject(std::string objectName, Transform* parent = nullptr);
  /// Runs Awake and OnEnable through a dormant tree, in depth-first order.
  void Wake(GameObject& root);
  /// A deep copy of `original` with its components and children, named "<name>(Clone)"; handles that pointed
  /// into the original tree point into the copy. Under `parent` it keeps the original's local pose,
  /// otherwise it takes the original's world pose.
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

  /// Destroys the object and its children at the end of the frame (or after `delay` seconds of game time).
  void Destroy(GameObject& object, float delay = 0.0f);
  /// Removes one component at the end of the frame.
  void Destroy(Component& component);
  /// Tears down every object now (scene unload).
  void DestroyAll();

  /// An active object by name, or a "a/b" path from a root.
  [[nodiscard]] GameObject* Find(std::string_view nameOrPath) const;
  [[nodiscard]] GameObject* FindByTag(std::string_view tag) const;
  [[nodiscard]] std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (!o || o->destroying_ || (!includeInactive && !o->activeInTree())) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
      if (!o || o->destroying_ || (!includeInactive && !o->activeInTree())) continue;
      for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }
  [[nodiscard]] const std::vector<GameObject*>& roots() const { return roots_; }
  [[nodiscard]] std::size_t objectCount() const { return objectCount_; }

  /// Moves the persistent root objects of `from` (and their children) into this scene.
  void TakePersistentObjects(Scene& from);

  // Frame phases, called by the engine in its fixed order.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void RunDestruction(double gameTime);
  void BroadcastFocus(bool focused);
  /// Behaviours that are active and enabled, in the order they became so (physics reports use it).
  template <class F>
  void ForEachActiveBehaviour(F&& f) {
    const std::size_t n = active_.size();
    ++iterating_;
    for (std::size_t i = 0; i < n; ++i)
      if (Behaviour* b = active_[i]) f(*b);
    --iterating_;
    CompactActive();
  }

  // Hooks for GameObject and Transform.
  void RefreshTree(GameObject& root);
  void RefreshComponent(Component& component, bool tearingDown);
  void OnParentChanged(GameObject& object);
  [[nodiscard]] std::size_t RootIndex(const GameObject& object) const;
  void SetRootIndex(GameObject& object, std::size_t index);

 private:
  GameObject& Adopt(std::unique_ptr<GameObject> object, Transform* parent);
  std::unique_ptr<GameObject> CloneTree(const GameObject& source, std::vector<std::pair<ObjectId, ObjectId>>& map);
  void AddTree(std::unique_ptr<GameObject> root, std::vector<std::unique_ptr<GameObject>>& pending);
  void Teardown(GameObject& root);
  void Activate(Behaviour& b);
  void Deactivate(Behaviour& b);
  void CompactActive();
  /// Closes up the empty slots once many are (or `always`).
  void CompactObjects(bool always = false);

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::size_t objectCount_ = 0;
  std::vector<Behaviour*> active_;
  std::vector<Ref<Behaviour>> startQueue_;
  std::vector<Ref<Behaviour>> startBuffer_;
  struct PendingDestroy {
    Ref<GameObject> object;
    double due;
  };
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  int iterating_ = 0;
  bool activeDirty_ = false;
  bool objectsDirty_ = false;
};

}  // namespace dw
