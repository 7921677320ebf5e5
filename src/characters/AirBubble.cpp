#include "AirBubble.hpp"

#include <algorithm>

#include "DWSwimmer.hpp"
#include "platform/physics/Collider2D.hpp"

namespace dw {

namespace {
std::vector<AirBubble*>& Registry() {
  static std::vector<AirBubble*> bubbles;
  return bubbles;
}
}  // namespace

// A copy made of a bubble in play comes into play by its own enabling, so the list is searched rather than a
// flag copied along with the fields.
AirBubble::~AirBubble() { AirBubble::OnDisable(); }

void AirBubble::OnEnable() {
  std::vector<AirBubble*>& bubbles = Registry();
  if (std::find(bubbles.begin(), bubbles.end(), this) == bubbles.end()) bubbles.push_back(this);
}

void AirBubble::OnDisable() {
  std::vector<AirBubble*>& bubbles = Registry();
  bubbles.erase(std::remove(bubbles.begin(), bubbles.end(), this), bubbles.end());
}

const std::vector<AirBubble*>& AirBubble::InPlay() { return Registry(); }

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
