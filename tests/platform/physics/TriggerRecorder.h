#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace orvo::test {

// Writes "<object>.<Event>(<other object>)" to a shared journal for every trigger callback and
// runs an optional action inside the callback.
class TriggerRecorder : public Component {
  public:
    using Action = std::function<void(const char* event, Collider& other)>;

    explicit TriggerRecorder(std::vector<std::string>& journal) : journal_(journal) {}

    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }

    Action action;

  private:
    void Note(const char* event, Collider& other) {
        journal_.push_back(gameObject().name + "." + event + "(" + other.gameObject().name + ")");
        if (action) action(event, other);
    }
    std::vector<std::string>& journal_;
};

}  // namespace orvo::test
