#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace orvo {

class Component;

// Delayed and repeating calls of components' named operations, due in scaled time. A call whose
// component was destroyed is dropped. Entries live in a reserved vector: scheduling and running
// calls allocate nothing in steady state.
class Scheduler {
  public:
    Scheduler() { entries_.reserve(256); }

    void Add(Component& target, int operationIndex, double dueTime, float period);
    void Cancel(const Component& target, int operationIndex);  // -1 cancels every operation
    bool IsScheduled(const Component& target, int operationIndex) const;
    // Runs every call that is due at `now`, in the order they were scheduled.
    void RunDue(double now);
    void Clear() { entries_.clear(); }
    // Moves every pending call `seconds` earlier on the clock (the clock is set back by as much).
    void ShiftDueTimes(double seconds) {
        for (Entry& e : entries_) e.dueTime -= seconds;
    }
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        Ref<Component> target;
        int operationIndex = -1;
        double dueTime = 0.0;
        float period = -1.0f;  // below 0: runs once
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace orvo
