#pragma once

#include <cstdint>
#include <vector>

namespace orvo {

// Generation-counted slots that tell whether an engine object is still alive. Every object takes
// a slot at construction and bumps its generation at destruction, so a weak reference holding
// (slot, generation) reads as "not set" once its target is gone, without owning it. Slots are
// reused; generations only grow, so a stale reference never matches a later object.
class HandleTable {
  public:
    struct Handle {
        uint32_t slot = 0;
        uint32_t generation = 0;
    };

    static Handle Acquire();
    static void Release(Handle h);
    static bool IsLive(Handle h) {
        auto& gens = Generations();
        return h.generation != 0 && h.slot < gens.size() && gens[h.slot] == h.generation;
    }

  private:
    static std::vector<uint32_t>& Generations();
    static std::vector<uint32_t>& FreeSlots();
};

}  // namespace orvo
