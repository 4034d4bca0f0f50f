#include "platform/core/HandleTable.h"

namespace orvo {

// Both live for the whole process (never destroyed), so objects that outlive static
// destruction can still release their handles.
std::vector<uint32_t>& HandleTable::Generations() {
    static auto* generations = new std::vector<uint32_t>();
    return *generations;
}

std::vector<uint32_t>& HandleTable::FreeSlots() {
    static auto* freeSlots = new std::vector<uint32_t>();
    return *freeSlots;
}

HandleTable::Handle HandleTable::Acquire() {
    auto& gens = Generations();
    auto& free = FreeSlots();
    if (!free.empty()) {
        uint32_t slot = free.back();
        free.pop_back();
        return {slot, gens[slot]};
    }
    gens.push_back(1);
    return {static_cast<uint32_t>(gens.size() - 1), 1};
}

void HandleTable::Release(Handle h) {
    auto& gens = Generations();
    if (!IsLive(h)) return;
    uint32_t next = gens[h.slot] + 1;
    if (next == 0) next = 1;  // never hand out generation 0, which means "no handle"
    gens[h.slot] = next;
    FreeSlots().push_back(h.slot);
}

}  // namespace orvo
