#pragma once
#include <functional>

#include "platform/assets/Prefab.hpp"

namespace dw {

class GameObject;
class Transform;

/// Shows a copy of a pop-up template under `parent`; `onValidate` (if any) runs when the player validates it.
/// nullptr, and a log line, when there is no template or it does not load.
GameObject* SpawnPopUp(const AssetRef<Prefab>& popUp, Transform& parent, std::function<void()> onValidate = {});

}  // namespace dw
