/*
 * Owns a scene's objects and drives their components from Awake to OnDestroy. Ownership sits in
 * objects_, where an object's sceneSlot_ must name its own entry, while roots_ lists the
 * parentless ones. RefreshComponent compares the state a component should have with the recorded
 * one and fires the missing hooks; enabled behaviours join active_, which the per-frame passes
 * walk, and wait in startQueue_ for their Start. Destroy only queues, and RunDestruction tears
 * down what is due. Removal empties slots in active_ and objects_, and the compaction methods
 * close them up later, so indexes hold during a walk.
 */
#include "Scene.hpp"

#include <algorithm>
#include <cassert>

#include "Behaviour.hpp"
#include "Engine.hpp"
#include "TypeCast.hpp"

namespace dw {
namespace {
// Depth-first, parent before children. The child count is read after `f` has run on the parent, so
// children that `f` adds are visited too.
template <class F>
void ForEachInTree(GameObject& root, F&& f) {
  f(root);
  // Index loop: hooks may add children while we walk.
  for (std::size_t i = 0; i < root.transform().childCount(); ++i)
    ForEachInTree(root.transform().GetChild(i)->gameObject(), f);
}

// Swaps source ids for copy ids. An id missing from the map is left alone, so a handle to
// something outside the cloned tree keeps its target.
class CloneRemap final : public RefVisitor {
 public:
  explicit CloneRemap(const std::vector<std::pair<ObjectId, ObjectId>>& map) : map_(map) {}
  void Visit(ObjectId& id) override {
    for (const auto& [from, to] : map_)
      if (from == id) {
        id = to;
        return;
      }
  }

 private:
  // Held by reference: the map must outlive the visitor.
  const std::vector<std::pair<ObjectId, ObjectId>>& map_;
};
}  // namespace

Scene::Scene(std::string sceneName, int sceneBuildIndex) : name_(std::move(sceneName)), buildIndex_(sceneBuildIndex) {
  objects_.reserve(1024);
  roots_.reserve(256);
  active_.reserve(1024);
  startQueue_.reserve(256);
  startBuffer_.reserve(256);
  destroyQueue_.reserve(64);
  componentDestroyQueue_.reserve(16);
}

// Tearing down here runs OnDisable and OnDestroy while the scene's lists still exist. Teardown of
// behaviours reaches for the engine, so the engine has to outlive the scene.
Scene::~Scene() { DestroyAll(); }

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
  GameObject& ref = *object;
  ref.scene_ = this;
  // The slot is the index the object is about to get, so it must be read before the push.
  ref.sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
  ++objectCount_;
  if (parent) {
    ref.transform_.parent_ = parent;
    parent->children_.push_back(&ref.transform_);
  } else {
    roots_.push_back(&ref);
  }
  return ref;
}

// Nothing sets woken_ here, and RefreshComponent ignores objects without it, so no hook fires
// while a loader fills the object.
GameObject& Scene::CreateDormantObject(std::string objectName, Transform* parent) {
  return Adopt(std::make_unique<GameObject>(std::move(objectName)), parent);
}

GameObject& Scene::CreateObject(std::string objectName, Transform* parent) {
  GameObject& object = CreateDormantObject(std::move(objectName), parent);
  Wake(object);
  return object;
}

void Scene::Wake(GameObject& root) {
  // The whole tree is marked before the first hook runs, so an Awake that touches a child further
  // down finds it ready to be refreshed.
  ForEachInTree(root, [](GameObject& o) { o.woken_ = true; });
  RefreshTree(root);
}

// Copies the tree without entering it in any scene, recording a source-to-copy id pair for every
// object and component. Of the object itself only name, tag, layer, own active flag and local pose
// carry over.
std::unique_ptr<GameObject> Scene::CloneTree(const GameObject& source,
                                             std::vector<std::pair<ObjectId, ObjectId>>& map) {
  auto copy = std::make_unique<GameObject>(source.name);
  copy->tag = source.tag;
  copy->layer_ = source.layer_;
  copy->activeSelf_ = source.activeSelf_;
  copy->transform_.localPosition_ = source.transform_.localPosition_;
  copy->transform_.localRotation_ = source.transform_.localRotation_;
  copy->transform_.localScale_ = source.transform_.localScale_;
  map.emplace_back(source.Id(), copy->Id());
  for (const auto& component : source.components_) {
    std::unique_ptr<Component> c = component->Clone();
    c->owner_ = copy.get();
    map.emplace_back(component->Id(), c->Id());
    copy->components_.push_back(std::move(c));
  }
  for (const Transform* child : source.transform_.children_) {
    std::unique_ptr<GameObject> childCopy = CloneTree(child->gameObject(), map);
    childCopy->transform_.parent_ = &copy->transform_;
    copy->transform_.children_.push_back(&childCopy->transform_);
    // Children are owned by the scene; keep them alive in the parent's list until AddTree adopts them.
    copy->pendingChildren_.push_back(std::move(childCopy));
  }
  return copy;
}

// Takes a cloned subtree into objects_, parent before children. The transforms were already linked
// by CloneTree, so only ownership, scene and slot are set here.
void Scene::AddTree(std::unique_ptr<GameObject> root, std::vector<std::unique_ptr<GameObject>>& pending) {
  // Taken out first, because `root` is moved from a few lines below.
  std::vector<std::unique_ptr<GameObject>> children = std::move(root->pendingChildren_);
  root->scene_ = this;
  root->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(root));
  ++objectCount_;
  for (auto& child : children) AddTree(std::move(child), pending);
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
  std::vector<std::pair<ObjectId, ObjectId>> map;
  map.reserve(16);
  std::unique_ptr<GameObject> copy = CloneTree(original, map);
  copy->name += "(Clone)";
  GameObject& root = *copy;
  // Without a parent the local pose is the world pose, so the copy takes the original's world
  // values. An original at local x 2 under an unrotated, unscaled parent at x 10 gives a copy at x
  // 12.
  if (!parent) {
    const Transform& src = original.transform_;
    root.transform_.localPosition_ = src.position();
    root.transform_.localRotation_ = src.rotation();
    root.transform_.localScale_ = src.worldScale();
  }
  std::vector<std::unique_ptr<GameObject>> pending;
  std::vector<std::unique_ptr<GameObject>> children = std::move(root.pendingChildren_);
  Adopt(std::move(copy), parent);
  for (auto& child : children) AddTree(std::move(child), pending);

  // Remapping needs the complete map and has to come before Wake, or Awake and OnEnable would see
  // handles still pointing into the original tree.
  CloneRemap remap(map);
  ForEachInTree(root, [&](GameObject& o) {
    for (auto& c : o.components_) c->VisitRefs(remap);
  });
  Wake(root);
  return root;
}

void Scene::RefreshTree(GameObject& root) {
  ForEachInTree(root, [this](GameObject& o) {
    // Walks by index because a hook may add components and reallocate the list.
    for (std::size_t i = 0; i < o.components_.size(); ++i) RefreshComponent(*o.components_[i], false);
  });
}

// Brings one component in line with its object's state and can be called repeatedly: with nothing
// changed, no enabling or disabling hook fires. With `tearingDown` the component counts as
// inactive whatever its flags say, which forces OnDisable if it was enabled.
void Scene::RefreshComponent(Component& c, bool tearingDown) {
  GameObject& go = *c.owner_;
  if (!go.woken_ || go.scene_ != this) return;
  const bool activeInTree = !tearingDown && go.activeInTree();
  // Awake depends on the object being active, not on enabled_, so a disabled component still gets
  // it, once. The flag is set before the call so that a nested refresh from inside Awake doesn't
  // run it again.
  if (activeInTree && !c.awoken_) {
    c.awoken_ = true;
    SafeCall(c, "Awake", [&] { c.Awake(); });
  }
  // Activity is asked for again instead of reusing activeInTree, since Awake may have switched off
  // the object or the component.
  const bool on = !tearingDown && !c.destroying_ && c.enabled_ && c.awoken_ && go.activeInTree();
  auto* behaviour = TypeCast<Behaviour>(&c);
  if (on && !c.enabledActive_) {
    c.enabledActive_ = true;
    if (behaviour) Activate(*behaviour);
    SafeCall(c, "OnEnable", [&] { c.OnEnable(); });
  } else if (!on && c.enabledActive_) {
    c.enabledActive_ = false;
    if (behaviour) Deactivate(*behaviour);
    SafeCall(c, "OnDisable", [&] { c.OnDisable(); });
  }
  // Deactivating the object (not merely disabling the behaviour) stops its routines.
  if (behaviour && behaviour->routineCount_ > 0 && (tearingDown || !go.activeInTree())) behaviour->StopAllRoutines();
}

void Scene::Activate(Behaviour& b) {
  b.activeSlot_ = active_.size();
  active_.push_back(&b);
  // startQueued_ prevents a second entry when a behaviour is switched off and on again before its
  // Start has run.
  if (!b.started_ && !b.startQueued_) {
    b.startQueued_ = true;
    startQueue_.emplace_back(&b);
  }
}

void Scene::Deactivate(Behaviour& b) {
  // The slot is cleared, not erased, because a pass may be walking active_ by index. The
  // comparison guards against a slot number that no longer refers to this behaviour.
  if (b.activeSlot_ < active_.size() && active_[b.activeSlot_] == &b) {
    active_[b.activeSlot_] = nullptr;
    activeDirty_ = true;  // compacted once after the frame's passes, so a big teardown stays linear
  }
}

// Closes the gaps while keeping the order: [A, null, C] becomes [A, C], and C's slot goes from 2
// to 1. While any pass is running it does nothing and leaves the dirty flag set for a later call.
void Scene::CompactActive() {
  if (!activeDirty_ || iterating_ > 0) return;
  activeDirty_ = false;
  std::size_t out = 0;
  for (Behaviour* b : active_) {
    if (!b) continue;
    b->activeSlot_ = out;
    active_[out++] = b;
  }
  active_.resize(out);
}

void Scene::RunStarts() {
  // After the swap, behaviours enabled by a Start land in startQueue_ and wait for the next call,
  // so the list being walked never grows.
  startBuffer_.swap(startQueue_);
  for (const Ref<Behaviour>& ref : startBuffer_) {
    Behaviour* b = ref.Get();
    if (!b) continue;
    // Cleared even if Start is skipped below, so a behaviour that is disabled now is queued again
    // when it is next enabled.
    b->startQueued_ = false;
    if (b->started_ || !b->enabledActive_ || b->owner_->scene_ != this) continue;
    b->started_ = true;
    SafeCall(*b, "Start", [b] { b->Start(); });
  }
  startBuffer_.clear();
}

void Scene::RunFixedUpdate() {
  ForEachActiveBehaviour([](Behaviour& b) {
    // A behaviour enabled after RunStarts is already in active_; the started_ test holds its
    // updates back until Start has run.
    if (b.started_ && b.enabledActive_) SafeCall(b, "FixedUpdate", [&b] { b.FixedUpdate(); });
  });
}

void Scene::RunUpdate() {
  ForEachActiveBehaviour([](Behaviour& b) {
    if (b.started_ && b.enabledActive_) SafeCall(b, "Update", [&b] { b.Update(); });
  });
}

void Scene::RunLateUpdate() {
  ForEachActiveBehaviour([](Behaviour& b) {
    if (b.started_ && b.enabledActive_) SafeCall(b, "LateUpdate", [&b] { b.LateUpdate(); });
  });
}

// Unlike the update passes this doesn't test started_, so a behaviour can hear of a focus change
// before its Start.
void Scene::BroadcastFocus(bool focused) {
  ForEachActiveBehaviour(
      [focused](Behaviour& b) { SafeCall(b, "OnFocusChanged", [&b, focused] { b.OnFocusChanged(focused); }); });
}

void Scene::Destroy(GameObject& object, float delay) {
  if (object.scene_ != this) return;
  // Marked at once, so tag and plain-name searches skip the object before it is gone. With a delay
  // it stays findable until its teardown.
  if (delay <= 0.0f) object.destroying_ = true;
  // A negative delay counts as zero. At game time 12 a delay of 0.5 gives a due time of 12.5.
  destroyQueue_.push_back({Ref<GameObject>(&object), Engine::Get().clock().time + std::max(0.0f, delay)});
}

void Scene::Destroy(Component& component) { componentDestroyQueue_.emplace_back(&component); }

void Scene::RunDestruction(double gameTime) {
  // Destruction may queue more (OnDestroy destroying others): those run in a later frame.
  const std::size_t n = componentDestroyQueue_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The handle comes back null if the component has gone meanwhile, for instance when it was
    // queued twice and the first entry removed it.
    Component* c = componentDestroyQueue_[i].Get();
    if (!c || !c->owner_) continue;
    GameObject& go = *c->owner_;
    c->destroying_ = true;
    // Runs OnDisable, if the component was enabled, ahead of OnDestroy.
    RefreshComponent(*c, true);
    if (c->awoken_) SafeCall(*c, "OnDestroy", [c] { c->OnDestroy(); });
    if (auto* b = TypeCast<Behaviour>(c)) Engine::Get().invokes().CancelAll(*b);
    // Looked up only after the hooks, which may have changed the component list. Erasing the entry
    // frees the component, so `c` must not be used afterwards.
    auto it = std::find_if(go.components_.begin(), go.components_.end(), [c](const auto& p) { return p.get() == c; });
    if (it != go.components_.end()) go.components_.erase(it);
  }
  componentDestroyQueue_.erase(componentDestroyQueue_.begin(),
                               componentDestroyQueue_.begin() + static_cast<std::ptrdiff_t>(n));

  bool any = false;
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
    // The small tolerance lets an entry run on time despite rounding in the summed clock.
    if (destroyQueue_[i].due > gameTime + 1e-9) continue;
    any = true;
    GameObject* o = destroyQueue_[i].object.Get();
    // An empty handle marks the entry as handled for the sweep below. Entries are reached by index
    // because an OnDestroy may append to this queue.
    destroyQueue_[i].object.Reset();
    if (o && o->scene_ == this) Teardown(*o);
  }
  CompactActive();
  if (any) {
    destroyQueue_.erase(
        std::remove_if(destroyQueue_.begin(), destroyQueue_.end(), [](const PendingDestroy& p) { return !p.object; }),
        destroyQueue_.end());
  }
  CompactObjects();
}

// Works in separate passes: every component in the tree is disabled before the first OnDestroy,
// and nothing is freed until the last one has run, so hooks can still reach the rest of the tree.
void Scene::Teardown(GameObject& root) {
  std::vector<GameObject*> tree;
  ForEachInTree(root, [&tree](GameObject& o) {
    o.destroying_ = true;
    tree.push_back(&o);
  });
  for (GameObject* o : tree)
    for (std::size_t i = 0; i < o->components_.size(); ++i) RefreshComponent(*o->components_[i], true);
  for (GameObject* o : tree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      c.destroying_ = true;
      if (c.awoken_) SafeCall(c, "OnDestroy", [&c] { c.OnDestroy(); });
      if (auto* b = TypeCast<Behaviour>(&c)) {
        Engine::Get().invokes().CancelAll(*b);
        Engine::Get().routines().StopAll(*b);
      }
    }
  }
  if (Transform* parent = root.transform_.parent_) {
    auto& siblings = parent->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), &root.transform_));
    root.transform_.parent_ = nullptr;
  } else {
    roots_.erase(std::find(roots_.begin(), roots_.end(), &root));
  }
  // Children first, so no transform outlives the parent that lists it.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* o = *it;
    const std::size_t slot = o->sceneSlot_;
    assert(objects_[slot].get() == o);
    // Emptying the slot instead of erasing it keeps the other objects' sceneSlot_ correct until
    // the list is compacted.
    objects_[slot].reset();
    --objectCount_;
  }
  objectsDirty_ = true;
}

void Scene::CompactObjects(bool always) {
  if (!objectsDirty_) return;
  // Every walk over the objects skips the empty slots, so the list is closed up only once a good share of it is
  // empty: a level that recycles segments destroys a few objects in many frames, and the scene holds thousands.
  const std::size_t empty = objects_.size() - objectCount_;
  // With 1000 live objects the list is closed up at 250 empty slots, with 100 live ones at 64.
  if (!always && empty < std::max<std::size_t>(64, objectCount_ / 4)) return;
  objectsDirty_ = false;
  std::size_t out = 0;
  for (auto& o : objects_) {
    if (!o) continue;
    o->sceneSlot_ = out;
    objects_[out++] = std::move(o);
  }
  objects_.resize(out);
}

// Each Teardown takes its root off roots_, so the loop ends when none is left, including roots
// that an OnDestroy creates on the way.
void Scene::DestroyAll() {
  while (!roots_.empty()) Teardown(*roots_.back());
  CompactActive();
  CompactObjects(true);
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
  startQueue_.clear();
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
  const std::size_t slash = nameOrPath.find('/');
  // "UI/Menu/Play" looks for an active root "UI" and hands "Menu/Play" to Transform::Find. If that
  // fails, the next root of the same name is tried.
  if (slash != std::string_view::npos) {
    const std::string_view head = nameOrPath.substr(0, slash);
    for (GameObject* r : roots_) {
      if (r->name != head || !r->activeInTree()) continue;
      if (Transform* t = r->transform().Find(nameOrPath.substr(slash + 1)); t && t->gameObject().activeInTree())
        return &t->gameObject();
    }
    return nullptr;
  }
  // A plain name matches at any depth, and the first match in slot order wins.
  for (const auto& o : objects_)
    if (o && !o->destroying_ && o->name == nameOrPath && o->activeInTree()) return o.get();
  return nullptr;
}

GameObject* Scene::FindByTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o && !o->destroying_ && o->tag == tag && o->activeInTree()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o && !o->destroying_ && o->tag == tag && o->activeInTree()) out.push_back(o.get());
  return out;
}

// Expects parent_ to hold the new value already. A move from one parent to another changes nothing
// here; an object that becomes a root goes last.
void Scene::OnParentChanged(GameObject& object) {
  auto it = std::find(roots_.begin(), roots_.end(), &object);
  if (object.transform_.parent_) {
    if (it != roots_.end()) roots_.erase(it);
  } else if (it == roots_.end()) {
    roots_.push_back(&object);
  }
}

std::size_t Scene::RootIndex(const GameObject& object) const {
  // An object that isn't a root yields roots_.size().
  return static_cast<std::size_t>(std::find(roots_.begin(), roots_.end(), &object) - roots_.begin());
}

void Scene::SetRootIndex(GameObject& object, std::size_t index) {
  auto it = std::find(roots_.begin(), roots_.end(), &object);
  if (it == roots_.end()) return;
  roots_.erase(it);
  // The index is clamped after the removal: with three roots, index 9 becomes 2, the end.
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(std::min(index, roots_.size())), &object);
}

void Scene::TakePersistentObjects(Scene& from) {
  // Collected first, since the loop below edits from.roots_.
  std::vector<GameObject*> keep;
  for (GameObject* r : from.roots_)
    if (r->persistent_ && !r->destroying_) keep.push_back(r);
  for (GameObject* root : keep) {
    from.roots_.erase(std::find(from.roots_.begin(), from.roots_.end(), root));
    roots_.push_back(root);
    ForEachInTree(*root, [&](GameObject& o) {
      // Only the owning pointer moves, so the object keeps its address and pointers to it stay
      // good. The old slot must be read before sceneSlot_ is overwritten.
      std::unique_ptr<GameObject> owned = std::move(from.objects_[o.sceneSlot_]);
      from.objectsDirty_ = true;
      --from.objectCount_;
      o.scene_ = this;
      o.sceneSlot_ = objects_.size();
      objects_.push_back(std::move(owned));
      ++objectCount_;
      for (auto& c : o.components_) {
        auto* b = TypeCast<Behaviour>(c.get());
        if (!b || !b->enabledActive_) continue;
        // Must precede Activate, which overwrites the activeSlot_ that Deactivate relies on. No
        // OnDisable or OnEnable fires, as enabledActive_ stays true throughout.
        from.Deactivate(*b);
        // Reset so that Activate queues a still pending Start in this scene; the old scene's entry
        // no longer counts.
        b->startQueued_ = false;
        Activate(*b);
      }
    });
  }
  from.CompactObjects(true);
}

}  // namespace dw
