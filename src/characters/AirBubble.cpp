#include "AirBubble.hpp"

#include "DWSwimmer.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

void AirBubble::Awake() {
  animator = Ref<Animator>(GetComponent<Animator>());
  asDie = false;
}

void AirBubble::DeclareMessages() { DefineMessage("Hide", &AirBubble::Hide); }

void AirBubble::Update() {
  if (!asDie && transform().position().y >= kPopHeight) {
    Pop();
    asDie = true;
  }
}

void AirBubble::OnTriggerBegin(Collider2D& other) {
  GameObject& object = other.gameObject();
  if (!object.HasTag("Player")) return;
  DWSwimmer* swimmer = object.GetComponent<DWSwimmer>();
  if (!swimmer) return;
  swimmer->breathingCurrent += breathingBonus;
  Pop();
}

void AirBubble::Hide() {
  gameObject().SetActive(false);
  asDie = false;
}

void AirBubble::Pop() {
  if (Animator* a = animator.Get()) a->SetTrigger("Die");
}

}  // namespace dw
