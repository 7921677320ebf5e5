/*
 * Provides a behaviour that tests attach to objects to see which hooks ran and in what order.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.hpp"

namespace dw::test {

/// Records every hook it receives as "<name>.<Hook>" in a shared journal.
class Probe : public Behaviour {
 public:
  DASHWELL_COMPONENT(Probe)
  explicit Probe(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    // Noted before the callback runs, so hooks that the callback sets off come later in the
    // journal.
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  std::function<void(Probe&)> onUpdate;

 private:
  void Note(const char* hook) {
    if (journal_) journal_->push_back(name() + "." + hook);
  }
  // Not owned; it must outlive the probe, and null turns recording off.
  std::vector<std::string>* journal_;
};

}  // namespace dw::test
