/*
 * Lets lifecycle tests turn the engine's callbacks into text they can compare in order, with every
 * override going through Note.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace orvo::test {

// Appends "<label>.<Moment>" to a shared journal at every moment it receives.
class MomentRecorder : public Component {
  public:
    MomentRecorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

  private:
    void Note(const char* moment) { journal_.push_back(label_ + "." + moment); }
    // Held by reference, so the journal must outlive the recorder, up to and including the
    // OnDisable and OnDestroy entries written during teardown.
    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace orvo::test
