#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace orvo {

void Scheduler::Add(Component& target, int operationIndex, double dueTime, float period) {
    entries_.push_back({Ref<Component>(target), operationIndex, dueTime, period, false});
}

void Scheduler::Cancel(const Component& target, int operationIndex) {
    for (Entry& e : entries_) {
        if (e.target.get() == &target &&
            (operationIndex < 0 || e.operationIndex == operationIndex)) {
            e.cancelled = true;
        }
    }
}

bool Scheduler::IsScheduled(const Component& target, int operationIndex) const {
    for (const Entry& e : entries_) {
        if (!e.cancelled && e.target.get() == &target &&
            (operationIndex < 0 || e.operationIndex == operationIndex)) {
            return true;
        }
    }
    return false;
}

void Scheduler::RunDue(double now) {
    // Calls scheduled while running are appended and wait for a later frame.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // Entries may be appended during a call, so index afresh every time.
        if (entries_[i].cancelled) continue;
        Component* target = entries_[i].target.get();
        if (!target || target->gameObject().isPendingDestroy()) {
            entries_[i].cancelled = true;
            continue;
        }
        if (entries_[i].dueTime > now) continue;
        int op = entries_[i].operationIndex;
        if (entries_[i].period < 0.0f) {
            entries_[i].cancelled = true;
        } else {
            // At most one run per frame; a period shorter than the frame runs every frame.
            float period = entries_[i].period > 0.0f ? entries_[i].period : 0.0f;
            entries_[i].dueTime += period;
            if (entries_[i].dueTime < now) entries_[i].dueTime = now;
        }
        Engine::Get().SafeCall(*target, "delayed call",
                               [target, op] { target->OperationAt(op).call(OperationArg{}); });
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.cancelled; }),
                   entries_.end());
}

}  // namespace orvo
