/*
 * Instantiates a pop-up template and passes the confirmation callback to the copy's PopUp
 * component. A template without a name yields nullptr silently.
 */
#include "PopUpSpawn.hpp"

#include "platform/engine/Log.hpp"
#include "widgets/PopUp.hpp"

namespace dw {

GameObject* SpawnPopUp(const AssetRef<Prefab>& popUp, Transform& parent, std::function<void()> onValidate) {
  if (popUp.name().empty()) return nullptr;
  GameObject* shown = Instantiate(popUp, &parent);
  if (!shown) {
    Log::Warning("menu: the pop-up '", popUp.name(), "' could not be shown");
    return nullptr;
  }
  if (onValidate) {
    // A copy without a PopUp is still shown and returned; only its callback is dropped, with a
    // warning.
    if (PopUp* box = shown->GetComponent<PopUp>())
      box->SetCallBackFunction(std::move(onValidate));
    else
      Log::Warning("menu: the pop-up '", popUp.name(), "' has no PopUp to validate");
  }
  return shown;
}

}  // namespace dw
