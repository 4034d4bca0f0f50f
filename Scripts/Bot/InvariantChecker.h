#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace orvo {

class Enemy;
class Entity;
class GameObject;

// Checks, after a frame, what must hold at every frame of a run:
//   - the run manager's count of live enemies equals the enemies active in the scene;
//   - every pool keeps the instances it was built with for the whole screen (none destroyed,
//     none added under a pooled name, never more waiting than built);
//   - no position, rotation, scale or stat is NaN or infinite;
//   - the player's hit points lie within 0 and the maximum;
//   - no object is left marked for destruction once its frame has ended;
//   - the heap in use does not grow from one gameplay screen to the next beyond a margin.
// The first breach is kept with the frame it was seen in.
class InvariantChecker {
  public:
    struct Breach {
        int64_t frame = 0;
        std::string invariant;
        std::string detail;
    };

    // Heap growth allowed over the first measured screen before it counts as a leak.
    static constexpr size_t kHeapAllowanceBytes = size_t{48} << 20;
    // Frames into a gameplay screen at which its heap use is measured.
    static constexpr int kHeapSampleFrame = 180;

    InvariantChecker();

    // False at the first breach (and at every call after it).
    bool Check(int64_t frame);

    const std::optional<Breach>& breach() const { return breach_; }
    int gameplayScreens() const { return screens_; }
    // Heap in use at kHeapSampleFrame of each gameplay screen, in order.
    const std::vector<size_t>& heapSamples() const { return heapSamples_; }

  private:
    struct PoolEntry {
        std::string name;
        int built = 0;
        int named = 0;
        std::vector<Ref<GameObject>> members;
    };

    void Fail(int64_t frame, const char* invariant, std::string detail);
    void BeginScreen(GameObject& player);
    void FindEnemies();
    bool CheckEnemyCount(int64_t frame);
    bool CheckPools(int64_t frame);
    bool CheckPoolNames(int64_t frame);
    bool CheckObjects(int64_t frame);
    bool CheckEntities(int64_t frame);
    bool CheckPlayerHealth(int64_t frame);
    bool CheckHeap(int64_t frame);

    std::optional<Breach> breach_;
    Ref<GameObject> screenPlayer_;
    int screenFrames_ = 0;
    int screens_ = 0;
    size_t objectCount_ = 0;
    size_t namesCountedAt_ = 0;
    std::vector<PoolEntry> pools_;
    std::vector<Ref<Enemy>> enemies_;
    std::vector<Ref<Entity>> entities_;
    std::vector<size_t> heapSamples_;
};

}  // namespace orvo
