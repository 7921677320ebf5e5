#include "ObjectMover.hpp"

#include <algorithm>

#include "MovingObject.hpp"
#include "platform/engine/Instance.hpp"
#include "platform/engine/Time.hpp"
#include "platform/framework/LevelManager.hpp"

namespace dw {

ObjectMover& ObjectMover::Instance() { return dw::Instance<ObjectMover>(); }

void ObjectMover::Awake() { RegisterInstance(*this); }

void ObjectMover::Add(MovingObject& object) {
  const Ref<MovingObject> ref(object);
  if (std::find(objects_.begin(), objects_.end(), ref) == objects_.end()) objects_.push_back(ref);
}

void ObjectMover::Remove(MovingObject& object) {
  const Ref<MovingObject> ref(object);
  objects_.erase(std::remove(objects_.begin(), objects_.end(), ref), objects_.end());
}

void ObjectMover::Update() {
  const LevelManager* level = FindInstance<LevelManager>();
  const float levelSpeed = level ? level->Speed : 0.0f;
  const float dt = Time::DeltaTime();
  // Every object gets the same speed and frame time, so objects joined end to end move by the same amount.
  for (std::size_t i = 0; i < objects_.size(); ++i)
    if (MovingObject* object = objects_[i].Get()) object->Move(levelSpeed, dt);
}

}  // namespace dw
