#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/physics/BoundsTree.h"
#include "platform/physics/SpatialHash.h"

namespace orvo::test {
namespace {

Bounds Box(Vector3 centre, Vector3 size) {
    return Bounds(centre, size);
}

// The grid's items in one of a few layouts that crowd some of its cells.
std::vector<Bounds> Layout(int layout) {
    std::vector<Bounds> items;
    std::mt19937 random(5);
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    switch (layout) {
        case 0:  // a ring of overlapping boxes across a cell corner, like weapons circling
            for (int i = 0; i < 100; ++i) {
                float angle = 6.2831853f * static_cast<float>(i) / 100.0f;
                items.push_back(Box({4 + std::cos(angle) * 2.5f, 1, 4 + std::sin(angle) * 2.5f},
                                    {1.5f, 1, 1.5f}));
            }
            break;
        case 1:  // a pile on one point, every box the same
            for (int i = 0; i < 80; ++i) items.push_back(Box({1, 1, 1}, {0.5f, 0.5f, 0.5f}));
            break;
        default:  // a dense cloud of mixed sizes, with some boxes across many cells
            for (int i = 0; i < 200; ++i) {
                float size = i % 25 == 0 ? 9.0f : 0.2f + (spread(random) + 1.0f);
                items.push_back(Box({6 * spread(random), 2 * spread(random), 6 * spread(random)},
                                    {size, size * 0.5f, size}));
            }
            break;
    }
    return items;
}

struct Found {
    int item;
    Bounds bounds;
    bool operator==(const Found&) const = default;
};

// A crowded cell searched through its tree must hand over what a scan of the cell finds, in
// the same order (the order of insertion): the broad phase's pair order rests on it.
TEST(CrowdedCellTest, TreeLookupsFindWhatACellScanFindsInTheSameOrder) {
    const char* layouts[] = {"ring across a corner", "pile on a point", "dense mixed cloud"};
    for (int layout = 0; layout < 3; ++layout) {
        SCOPED_TRACE(layouts[layout]);
        const std::vector<Bounds> items = Layout(layout);
        SpatialHash scanned, treed;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            scanned.Insert(i, items[i]);
            treed.Insert(i, items[i]);
        }
        scanned.Build(false);
        treed.Build(true);
        std::mt19937 random(9);
        std::uniform_real_distribution<float> along(-8.0f, 10.0f);
        std::vector<Bounds> queries = {
            Box({4, 1, 4}, {1, 1, 1}),              // inside the ring, touching none of it
            Box({1, 1, 1}, {0.5f, 0.5f, 0.5f}),     // exactly on the pile
            Box({1.5f, 1, 1}, {0.5f, 0.5f, 0.5f}),  // touching the pile's side only
            Box({4, 1, 1.5f}, {3, 3, 3}),
        };
        for (int i = 0; i < 200; ++i) {
            queries.push_back(Box({along(random), along(random) * 0.3f, along(random)}, {1, 1, 1}));
        }
        uint64_t scanTests = 0, treeTests = 0;
        for (const Bounds& q : queries) {
            SpatialHash::CellRange range = scanned.RangeOf(q);
            for (int x = range.min.x; x <= range.max.x; ++x) {
                for (int y = range.min.y; y <= range.max.y; ++y) {
                    for (int z = range.min.z; z <= range.max.z; ++z) {
                        std::vector<Found> expected, found;
                        scanned.ForEachInCell({x, y, z}, [&](int item, const Bounds& b, uint32_t) {
                            ++scanTests;
                            if (b.Intersects(q)) expected.push_back({item, b});
                        });
                        treed.ForEachTouching({x, y, z}, q, treeTests,
                                              [&](int item, const Bounds& b) {
                                                  found.push_back({item, b});
                                              });
                        ASSERT_EQ(found, expected) << "cell " << x << " " << y << " " << z;
                    }
                }
            }
        }
        // The trees are in use: they look at fewer boxes than the scans do.
        EXPECT_LT(treeTests, scanTests);
    }
}

// Several trees share one store; each answers for its own boxes only, ids ascending, touching
// boxes included.
TEST(CrowdedCellTest, EachTreeFindsItsOwnTouchingBoxesInAscendingOrder) {
    BoundsTree trees;
    std::vector<std::vector<Bounds>> sets(3);
    std::vector<int> roots;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> along(0.0f, 6.0f);
    for (size_t t = 0; t < sets.size(); ++t) {
        // Ids handed in out of order, so that the sort of the answers shows.
        for (int i = 0; i < 60; ++i) {
            sets[t].push_back(Box({along(random), along(random), along(random)}, {1, 1, 1}));
        }
        for (int i = 59; i >= 0; --i) {
            trees.Add(static_cast<uint32_t>(t * 1000 + static_cast<size_t>(i)), sets[t][i]);
        }
        roots.push_back(trees.Finish());
    }
    std::vector<uint32_t> found;
    for (size_t t = 0; t < sets.size(); ++t) {
        for (int probe = 0; probe < 50; ++probe) {
            Bounds q =
                probe == 0
                    ? Bounds::FromMinMax(sets[t][0].max(), sets[t][0].max() + Vector3{1, 1, 1})
                    : Box({along(random), along(random), along(random)}, {1.5f, 1.5f, 1.5f});
            std::vector<uint32_t> expected;
            for (int i = 0; i < 60; ++i) {
                if (sets[t][i].Intersects(q)) {
                    expected.push_back(static_cast<uint32_t>(t * 1000 + static_cast<size_t>(i)));
                }
            }
            uint64_t tested = 0;
            trees.Query(roots[t], q, tested, found);
            ASSERT_EQ(found, expected) << "tree " << t << " probe " << probe;
        }
    }
}

}  // namespace
}  // namespace orvo::test
